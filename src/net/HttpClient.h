#pragma once
// Carries out one API request described by a builder: a component on a scene object whose routine
// sends the request, waits for it across frames and reports the result through its callbacks. It
// removes itself from its object once the request has finished.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/scene/MonoBehaviour.h"
#include "net/HttpClientBuilder.h"

namespace engine {
class GameObject;
}

namespace jigsaw {

class HttpClient : public engine::MonoBehaviour {
public:
    /// Seconds every request may take.
    static constexpr int TIME_OUT = 15;
    /// The time-out requests are given: TIME_OUT unless changed (tests shorten it).
    static double TimeOut();
    /// A value of 0 or less restores TIME_OUT.
    static void SetTimeOut(double seconds);

    /// A new client on `owner` for the request `builder` describes; idle until Request.
    static HttpClient* Create(engine::GameObject* owner, HttpClientBuilder builder);

    /// Starts the request once; later calls do nothing.
    void Request();

    /// The response body after success (Base64 of the raw bytes with IsEncode).
    std::string Data;
    /// The HTTP status after success.
    std::int32_t Status = 0;
    /// Why the request failed.
    std::string ErrorMsg;
    HttpClientBuilder httpClientBuilder;
    std::shared_ptr<engine::WebRequest> www;
    bool isStartRequest = false;
    std::function<void()> OnError;
    std::function<void()> OnSuccess;
    /// Runs just before a POST is sent.
    std::function<void()> OnPost;
    bool IsEncode = false;

protected:
    void OnDestroy() override;

private:
    engine::Routine GetRoutine();
    engine::Routine PostRoutine();
    engine::Routine PutRoutine();
    /// Applies the time-out and headers, sends `request` and handles its result.
    engine::Routine SendAndHandle(std::shared_ptr<engine::WebRequest> request);
};

}  // namespace jigsaw
