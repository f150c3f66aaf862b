#pragma once
// One HTTP request (GET, raw or multipart POST, PUT of bytes) with its headers and time-out, sent
// without blocking and advanced once a frame by WebRequestQueue. HTTPS always verifies the server's
// certificate and host name. A routine waits for it with `co_await request->Wait();`.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/MultipartFormSection.h"
#include "engine/time/Routine.h"

typedef void CURL;

namespace engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post, Put };

    static std::shared_ptr<WebRequest> Get(std::string url);
    /// `body` is sent as it is, with no form encoding.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
    static std::shared_ptr<WebRequest> PostForm(std::string url, std::vector<MultipartFormSection> form);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string bytes);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Sets a header; a later value for the same name (any letter case) replaces the earlier one.
    void SetRequestHeader(const std::string& name, const std::string& value);
    /// The whole request, connecting included, ends in failure after this many seconds (0: never).
    void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }

    /// Starts the request; a second call does nothing. A request that cannot even start (a bad
    /// URL, an unsupported scheme) is done at once with a connection error.
    void Send();
    /// Stops a request in flight; it is done with a connection error.
    void Abort();

    /// An awaiter that resumes the routine in the first frame after the request is done.
    detail::WaitAwaiter Wait();

    bool isDone() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult result() const { return result_; }
    /// The HTTP status of the answer (0 before one came).
    std::int64_t responseCode() const { return responseCode_; }
    /// The answer's body bytes.
    const std::string& downloadedBytes() const { return downloaded_; }
    /// Why the request failed; empty after success.
    const std::string& error() const { return error_; }

    Method method() const { return method_; }
    const std::string& url() const { return url_; }
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }
    /// The raw body that a POST or PUT uploads.
    const std::string& uploadBytes() const { return upload_; }
    const std::vector<MultipartFormSection>& form() const { return form_; }

private:
    friend class WebRequestQueue;

    WebRequest(Method method, std::string url);
    /// Builds the transfer; nullptr with error_ set when it cannot be made.
    CURL* Prepare();
    /// The transfer in flight (nullptr when there is none).
    CURL* handle() const;
    /// The transfer ended with this transport code.
    void Finish(int curlCode);
    void Fail(std::string error);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);

    Method method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string upload_;
    std::vector<MultipartFormSection> form_;
    double timeoutSeconds_ = 0;

    bool sent_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    std::int64_t responseCode_ = 0;
    std::string downloaded_;
    std::string error_;

    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
