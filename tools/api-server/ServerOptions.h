#pragma once
// The command line of jigsaw-api-server: where it listens and how it answers.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace apiserver {

struct ServerOptions {
    std::string host = "127.0.0.1";
    /// 0: any free port (the one taken is printed).
    int port = 8080;
    /// Seconds to wait before each answer.
    double delaySeconds = 0;
    /// Answer with this HTTP status instead of 200 (and no envelope).
    int httpStatus = 200;
    /// The envelope's "code" and "msg".
    int code = 0;
    std::string msg = "ok";
    /// Answer bytes that are no JSON.
    bool garbage = false;
    /// Answer an empty body.
    bool empty = false;
    /// The server time to answer, Unix seconds; none: the machine's clock.
    std::optional<std::int64_t> time;
    bool help = false;
};

struct ParsedOptions {
    std::optional<ServerOptions> options;
    std::string error;
};

ParsedOptions ParseOptions(std::span<const char* const> arguments);
std::string Usage(const std::string& program);

}  // namespace apiserver
