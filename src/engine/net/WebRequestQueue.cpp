/*
 * Runs libcurl transfers from the frame loop: a request comes in through Add, is moved on by Poll,
 * and goes out through Finish when its transfer ends or through Remove before that. inFlight_
 * shares ownership of each request whose transfer is in multi_, so the two are changed together.
 * Add and Poll ask for further frames while transfers remain.
 */
#include "engine/net/WebRequestQueue.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/time/FrameDemand.h"

namespace engine {

WebRequestQueue& WebRequestQueue::Instance() {
    static WebRequestQueue queue;
    return queue;
}

WebRequestQueue::WebRequestQueue() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // The queue lives as long as the process, so the connection is never removed.
    Application::onFrameStart().Add([] { WebRequestQueue::Instance().Poll(); });
}

WebRequestQueue::~WebRequestQueue() {
    // Transfers leave the multi handle while their requests still hold them; the multi handle
    // itself goes last.
    for (const auto& request : inFlight_) curl_multi_remove_handle(multi_, request->handle());
    inFlight_.clear();
    curl_multi_cleanup(multi_);
}

bool WebRequestQueue::Add(const std::shared_ptr<WebRequest>& request, CURL* transfer) {
    // libcurl is asked first, so a refusal leaves inFlight_ as it was.
    if (multi_ == nullptr || curl_multi_add_handle(multi_, transfer) != CURLM_OK) return false;
    inFlight_.push_back(request);
    FrameDemand::Request();
    return true;
}

void WebRequestQueue::Remove(WebRequest& request) {
    auto it =
        std::find_if(inFlight_.begin(), inFlight_.end(), [&](const auto& r) { return r.get() == &request; });
    if (it == inFlight_.end()) return;
    curl_multi_remove_handle(multi_, request.handle());
    inFlight_.erase(it);
}

void WebRequestQueue::Poll() {
    if (inFlight_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied now, because the message is no longer valid once its handle is removed from
        // multi_.
        const int code = message->data.result;
        auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                               [&](const auto& r) { return r->handle() == easy; });
        if (it == inFlight_.end()) continue;
        // Keep the request alive through its own Finish.
        std::shared_ptr<WebRequest> request = *it;
        // Both lists let go of the transfer before Finish runs, so Finish finds the request no
        // longer in flight.
        inFlight_.erase(it);
        curl_multi_remove_handle(multi_, easy);
        request->Finish(code);
    }
    // Transfers move on only while frames poll them.
    if (!inFlight_.empty()) FrameDemand::Request();
}

void WebRequestQueue::WaitForActivity(int milliseconds) {
    if (inFlight_.empty()) return;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

}  // namespace engine
