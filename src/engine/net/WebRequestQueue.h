#pragma once
// Every web request in flight, on one libcurl multi handle: advanced without blocking at the start of
// every frame (before any script runs), so that finished requests are seen by that frame's routines.
// Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/WebRequest.h"

typedef void CURLM;

namespace engine {

class WebRequestQueue {
public:
    static WebRequestQueue& Instance();
    ~WebRequestQueue();
    WebRequestQueue(const WebRequestQueue&) = delete;
    WebRequestQueue& operator=(const WebRequestQueue&) = delete;

    /// Moves every request in flight on as far as it goes without waiting and finishes those
    /// that ended.
    void Poll();
    /// Sleeps until some request in flight has news or `milliseconds` passed (for loops that
    /// have nothing else to do than wait for the network).
    void WaitForActivity(int milliseconds);
    std::size_t InFlight() const { return inFlight_.size(); }

private:
    friend class WebRequest;
    WebRequestQueue();

    /// Takes `request`'s transfer into the multi handle; false when libcurl refuses it.
    bool Add(const std::shared_ptr<WebRequest>& request, CURL* transfer);
    void Remove(WebRequest& request);

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> inFlight_;
};

}  // namespace engine
