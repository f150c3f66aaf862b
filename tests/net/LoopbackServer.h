#pragma once
// An HTTP server inside the test process on a free loopback port, answering each request with
// what the test chose and recording what it received, so a test can see what was sent (or that
// nothing was).
#include <httplib.h>

#include "SelfSignedCertificate.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

struct ReceivedRequest {
    std::string method;
    std::string target;  // path and query
    std::string body;
    httplib::Headers headers;
    std::vector<std::string> formFields;  // multipart field names
};

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Answer(const ReceivedRequest&)>;

    /// A plain HTTP server; with a certificate, HTTPS with that certificate.
    explicit LoopbackServer(Handler handler, const SelfSignedCertificate* tls = nullptr)
        : handler_(std::move(handler)),
          server_(tls != nullptr ? std::make_unique<httplib::SSLServer>(tls->certificate(), tls->key())
                                 : std::make_unique<httplib::Server>()),
          scheme_(tls != nullptr ? "https" : "http") {
        auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            ReceivedRequest received{request.method, request.target, request.body, request.headers, {}};
            for (const auto& [name, file] : request.files) received.formFields.push_back(name);
            Answer answer;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                received_.push_back(received);
                answer = handler_(received);
            }
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        };
        // One request per connection, so that stopping never waits for an idle kept-alive one.
        server_->set_keep_alive_max_count(1);
        server_->Get(".*", serve);
        server_->Post(".*", serve);
        server_->Put(".*", serve);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_->stop();
        thread_.join();
    }

    std::string url() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_); }
    std::vector<ReceivedRequest> received() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    Handler handler_;
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
};

}  // namespace nettest
