/*
 * Runs one HTTP request through libcurl and keeps its outcome. A factory stores the method, URL
 * and body; Send builds an easy handle from them and gives it to the WebRequestQueue; Receive
 * gathers the response body, and Finish or Fail records the result and frees the transfer. Headers
 * and the timeout are read when Send prepares the handle, so later changes do not reach that
 * transfer. Requests must be held by shared pointers, because Send and Wait call shared_from_this.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/net/WebRequestQueue.h"

namespace engine {

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the form and the header list.
    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (mime != nullptr) curl_mime_free(mime);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

namespace {

// Header names ignore case. The lambda takes unsigned char because std::tolower is undefined for
// negative values.
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url)));
    request->upload_ = std::move(body);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, std::vector<MultipartFormSection> form) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url)));
    request->form_ = std::move(form);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string bytes) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(Method::Put, std::move(url)));
    request->upload_ = std::move(bytes);
    return request;
}

WebRequest::WebRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

// Defined here, where Transfer is a complete type that its owning pointer can delete.
WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // Setting a header again replaces its value but keeps the first spelling and position, so
    // "content-type" overrides "Content-Type" without a duplicate.
    for (auto& header : headers_) {
        if (SameName(header.first, name)) {
            header.second = value;
            return;
        }
    }
    headers_.emplace_back(name, value);
}

void WebRequest::Send() {
    // A request is sent at most once, even if the first attempt failed.
    if (sent_) return;
    sent_ = true;
    CURL* easy = Prepare();
    // Prepare has already recorded the failure.
    if (easy == nullptr) return;
    if (!WebRequestQueue::Instance().Add(shared_from_this(), easy)) Fail("The request could not be started");
}

void WebRequest::Abort() {
    if (isDone()) return;
    // Leaves the queue before Fail destroys the easy handle the queue was given.
    if (transfer_ != nullptr) WebRequestQueue::Instance().Remove(*this);
    Fail("Request aborted");
}

detail::WaitAwaiter WebRequest::Wait() {
    // The captured pointer keeps the request alive for as long as something waits on it.
    return WaitUntil([self = shared_from_this()] { return self->isDone(); });
}

CURL* WebRequest::Prepare() {
    transfer_ = std::make_unique<Transfer>();
    CURL* easy = transfer_->easy = curl_easy_init();
    if (easy == nullptr) {
        Fail("The transport could not be set up");
        return nullptr;
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // Only web addresses: a URL from outside must not reach files or other protocols.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals would interrupt the game; time-outs are kept by the multi handle instead.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (timeoutSeconds_ > 0) {
        // libcurl reads 0 as no limit, so a positive timeout that truncates to 0 ms becomes 1 ms;
        // 2 seconds becomes 2000.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds_ * 1000)));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    // The callback gets a raw pointer, so the request must outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    switch (method_) {
        case Method::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case Method::Post:
            // An empty form takes the raw branch below and posts an empty body.
            if (!form_.empty()) {
                curl_mime* mime = transfer_->mime = curl_mime_init(easy);
                for (const MultipartFormSection& section : form_) {
                    curl_mimepart* part = curl_mime_addpart(mime);
                    curl_mime_name(part, section.name.c_str());
                    // The explicit size lets file data contain zero bytes; libcurl copies it.
                    curl_mime_data(part, section.data.data(), section.data.size());
                    if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
                    if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
                }
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
                break;
            }
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_.size()));
            // libcurl keeps this pointer without copying, so upload_ must stay untouched until the
            // transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload_.data());
            break;
        case Method::Put:
            // Only the method word changes; the body travels by the same path as a raw POST.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload_.data());
            break;
    }

    // No "Expect: 100-continue" round trip before a large body: our server answers at once.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers_) {
        // "Name;" is how libcurl sends a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    // libcurl does not copy the list, so the transfer owns it until the easy handle is gone.
    transfer_->headers = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    return easy;
}

CURL* WebRequest::handle() const {
    return transfer_ != nullptr ? transfer_->easy : nullptr;
}

std::size_t WebRequest::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<WebRequest*>(self)->downloaded_.append(data, size * count);
    // Returning any other number would make libcurl stop with a write error.
    return size * count;
}

void WebRequest::Finish(int curlCode) {
    long code = 0;
    // Read before Fail or the reset frees the handle; the code stays 0 when no response arrived.
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &code);
    responseCode_ = code;
    if (curlCode != CURLE_OK) {
        // libcurl does not fill the buffer for every error, so the generic text for the code
        // stands in.
        const char* detail = transfer_->errorBuffer[0] != '\0'
                                 ? transfer_->errorBuffer
                                 : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        Fail(detail);
    } else if (responseCode_ >= 400) {
        result_ = WebRequestResult::ProtocolError;
        error_ = "HTTP/1.1 " + std::to_string(responseCode_);
    } else {
        // Codes below 400 land here, including a redirect such as 301, since Prepare does not ask
        // libcurl to follow them.
        result_ = WebRequestResult::Success;
    }
    transfer_.reset();
}

// Taking the message by value matters: Finish may pass text from the error buffer, which the reset
// below destroys.
void WebRequest::Fail(std::string error) {
    result_ = WebRequestResult::ConnectionError;
    error_ = std::move(error);
    transfer_.reset();
}

}  // namespace engine
