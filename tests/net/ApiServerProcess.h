#pragma once
// Runs jigsaw-api-server on a free loopback port for one test and stops it when the test ends. The
// server prints the address it took as its first line.
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace nettest {

class ApiServerProcess {
public:
    /// Starts the server with `options` besides the address; check started() before use.
    explicit ApiServerProcess(std::vector<std::string> options = {}) {
        std::vector<std::string> args = {JIGSAW_API_SERVER, "--host", "127.0.0.1", "--port", "0"};
        args.insert(args.end(), options.begin(), options.end());
        process_ = std::make_unique<ChildProcess>(args, false);
        const std::string prefix = "Listening on http://127.0.0.1:";
        const std::string line = process_->ReadLine();
        if (line.rfind(prefix, 0) == 0) port_ = std::stoi(line.substr(prefix.size()));
    }

    bool started() const { return port_ > 0; }
    /// "http://127.0.0.1:PORT".
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// Ends the server; its port is closed from then on.
    void Stop() { process_->Terminate(); }

private:
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

}  // namespace nettest
