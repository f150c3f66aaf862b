/*
 * Runs one request as a coroutine on a scene object. Create attaches the component, the caller
 * sets the callbacks, and Request picks the routine for the method. The routines build the engine
 * request and, except for a POST with nothing to send, share SendAndHandle for sending, waiting
 * and reporting. The client then destroys itself, so callbacks must take what they need from its
 * fields while they run.
 */
#include "net/HttpClient.h"

#include "engine/core/Base64.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace jigsaw {
namespace {

double& TimeOutSetting() {
    static double seconds = HttpClient::TIME_OUT;
    return seconds;
}

}  // namespace

double HttpClient::TimeOut() {
    return TimeOutSetting();
}

void HttpClient::SetTimeOut(double seconds) {
    // Written so that NaN, which fails the comparison, also falls back to TIME_OUT.
    TimeOutSetting() = seconds > 0 ? seconds : TIME_OUT;
}

HttpClient* HttpClient::Create(engine::GameObject* owner, HttpClientBuilder builder) {
    auto* client = owner->AddComponent<HttpClient>();
    client->httpClientBuilder = std::move(builder);
    return client;
}

void HttpClient::Request() {
    // The flag is never cleared, so a second request needs a new client.
    if (isStartRequest) return;
    isStartRequest = true;
    switch (httpClientBuilder.httpMethod) {
        case HttpMethod::Put:
            StartRoutine(PutRoutine());
            break;
        case HttpMethod::Post:
            StartRoutine(PostRoutine());
            break;
        default:
            StartRoutine(GetRoutine());
            break;
    }
}

void HttpClient::OnDestroy() {
    // The answer would reach no one.
    if (www != nullptr) www->Abort();
}

engine::Routine HttpClient::GetRoutine() {
    co_await SendAndHandle(engine::WebRequest::Get(httpClientBuilder.Build(false)));
}

engine::Routine HttpClient::PostRoutine() {
    // Runs before the body is checked, so it is also called for a POST that then fails for having
    // nothing to send.
    if (OnPost) OnPost();
    const std::string url = httpClientBuilder.Build(false);
    // A text body takes precedence: form sections are ignored when both are set.
    if (!httpClientBuilder.body.empty()) {
        co_await SendAndHandle(engine::WebRequest::Post(url, httpClientBuilder.body));
    } else if (!httpClientBuilder.multiPartBodyData.empty()) {
        co_await SendAndHandle(engine::WebRequest::PostForm(url, httpClientBuilder.multiPartBodyData));
    } else {
        // Nothing to post: a request without a body is a mistake of the caller, reported as a failure.
        ErrorMsg = "A POST needs a body or form sections";
        engine::Debug::LogError(ErrorMsg);
        if (OnError) OnError();
        // This branch never reaches SendAndHandle, so it has to remove the component itself.
        engine::Object::Destroy(this);
    }
}

engine::Routine HttpClient::PutRoutine() {
    co_await SendAndHandle(
        engine::WebRequest::Put(httpClientBuilder.Build(false), httpClientBuilder.uploadBytes));
}

engine::Routine HttpClient::SendAndHandle(std::shared_ptr<engine::WebRequest> request) {
    // Kept in the member so that OnDestroy can abort the request while this routine is suspended.
    www = request;
    // The setting is read once here; a later SetTimeOut affects only requests not yet sent.
    request->SetTimeout(TimeOut());
    for (const auto& [field, value] : httpClientBuilder.headers) request->SetRequestHeader(field, value);
    if (!httpClientBuilder.contentType.empty()) {
        request->SetRequestHeader("Content-Type", httpClientBuilder.contentType);
    }
    request->Send();
    co_await request->Wait();

    if (request->result() != engine::WebRequestResult::Success) {
        ErrorMsg = request->error();
        engine::Debug::LogError(ErrorMsg);
        if (OnError) OnError();
    } else {
        // Status and Data are filled before the callback, which takes no arguments and has to read
        // them from the client.
        Status = static_cast<std::int32_t>(request->responseCode());
        Data = IsEncode ? engine::Base64::Encode(request->downloadedBytes()) : request->downloadedBytes();
        if (OnSuccess) OnSuccess();
    }
    // Failed or not, the client has served its one request.
    www.reset();
    engine::Object::Destroy(this);
}

}  // namespace jigsaw
