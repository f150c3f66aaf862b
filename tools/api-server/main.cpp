// jigsaw-api-server: a small HTTP server that answers the game's API requests, for development and
// tests. It can also answer slowly, with an error or with garbage, to show how the game copes.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <span>
#include <thread>
#include <vector>

#include "ServerOptions.h"

namespace {

using apiserver::ServerOptions;

// Whole seconds; duration_cast drops the fraction.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Answers one request and logs it to stderr, which keeps stdout for the listening line. When
// several options are set the first match wins: status, then empty, then garbage, then the
// envelope. With --http-status 503 --empty the client gets 503 and the body "error 503".
void AnswerTime(const ServerOptions& options, const httplib::Request& request, httplib::Response& response) {
    std::cerr << request.method << " " << request.path
              << " Basic-Info: " << request.get_header_value("Basic-Info") << std::endl;
    // The wait comes before the clock is read below, so a delayed answer carries the time at which
    // it is built, not the time the request arrived.
    if (options.delaySeconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(options.delaySeconds));
    }
    if (options.httpStatus != 200) {
        response.status = options.httpStatus;
        response.set_content("error " + std::to_string(options.httpStatus), "text/plain");
    } else if (options.empty) {
        response.set_content("", "application/json");
    } else if (options.garbage) {
        // Still labelled as JSON, so a client finds out only by parsing. The first byte, 0x89,
        // can't start a UTF-8 character.
        response.set_content(std::string("\x89<html>not json\xff{{", 18), "application/json");
    } else {
        const nlohmann::json envelope = {
            {"code", options.code}, {"msg", options.msg}, {"data", {{"ts", options.time.value_or(Now())}}}};
        response.set_content(envelope.dump(), "application/json");
    }
}

}  // namespace

// Exits with 2 for a bad command line, 1 if the port can't be taken or listening fails, and 0
// after --help or a normal stop.
int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "jigsaw-api-server";
    // Skips the program name, but only if there is one: with argc 0 both ends are argv and the
    // list is empty.
    const std::vector<const char*> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const apiserver::ParsedOptions parsed = apiserver::ParseOptions(arguments);
    if (!parsed.options) {
        std::cerr << program << ": " << parsed.error << "\n" << apiserver::Usage(program);
        return 2;
    }
    const ServerOptions options = *parsed.options;
    if (options.help) {
        std::cout << apiserver::Usage(program);
        return 0;
    }

    httplib::Server server;
    // Holds options by reference; that works because options outlives the server, both being
    // locals of main.
    server.Get("/config/tssca", [&options](const httplib::Request& request, httplib::Response& response) {
        AnswerTime(options, request, response);
    });
    // Binding is separate from listening so that the port is known and can be printed before the
    // blocking call below. bind_to_port only reports success, so its result is turned into the
    // port or -1 to match bind_to_any_port.
    const int port = options.port == 0
                         ? server.bind_to_any_port(options.host)
                         : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port < 0) {
        std::cerr << program << ": cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    // The first line tells a script or test where to send requests.
    std::cout << "Listening on http://" << options.host << ":" << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
