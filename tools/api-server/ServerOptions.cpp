/*
 * Turns the server's command-line words into a ServerOptions and holds the help text. ParseOptions
 * starts from the struct's defaults, walks the words from left to right and passes numeric values
 * through Number. The first word it can't accept ends the parse with an error and no options. A
 * repeated option keeps its last value, and --help only sets a flag, so the words after it are
 * still checked.
 */
#include "ServerOptions.h"

#include <charconv>
#include <string_view>

namespace apiserver {
namespace {

// Accepts the text only if the number uses up all of it: for "80x" from_chars stops at the x, end
// falls short and the result is false. A value too large for T fails through the error code.
template <typename T>
bool Number(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

ParsedOptions ParseOptions(std::span<const char* const> arguments) {
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // Moves i onto the value, so a branch may call it only once; the loop's own ++i then steps
        // past it. The next word is taken whatever it looks like: "--msg --help" sets msg to
        // "--help".
        auto value = [&]() -> std::string_view { return hasValue ? arguments[++i] : ""; };
        if (option == "--help") {
            options.help = true;
        } else if (option == "--garbage") {
            options.garbage = true;
        } else if (option == "--empty") {
            options.empty = true;
        } else if (option == "--host" && hasValue) {
            options.host = value();
        } else if (option == "--msg" && hasValue) {
            options.msg = value();
        } else if (option == "--port" && hasValue) {
            // Number must run first, as the range tests read what it stored. 65536 fits an int and
            // is turned away only by the range.
            if (!Number(value(), options.port) || options.port < 0 || options.port > 65535)
                return {std::nullopt, "--port needs a number from 0 to 65535"};
        } else if (option == "--delay" && hasValue) {
            if (!Number(value(), options.delaySeconds) || options.delaySeconds < 0)
                return {std::nullopt, "--delay needs a number of seconds"};
        } else if (option == "--http-status" && hasValue) {
            if (!Number(value(), options.httpStatus) || options.httpStatus < 100 || options.httpStatus > 599)
                return {std::nullopt, "--http-status needs an HTTP status from 100 to 599"};
        } else if (option == "--code" && hasValue) {
            if (!Number(value(), options.code)) return {std::nullopt, "--code needs a whole number"};
        } else if (option == "--time" && hasValue) {
            // Parsed into a plain integer first, so options.time stays empty unless a valid --time
            // was given.
            std::int64_t time = 0;
            if (!Number(value(), time)) return {std::nullopt, "--time needs Unix seconds"};
            options.time = time;
        } else {
            // An option that needs a value but comes last also lands here, because its hasValue
            // test failed.
            return {std::nullopt, "unknown option or missing value: " + std::string(option)};
        }
    }
    return {options, ""};
}

// The defaults quoted in this text are typed by hand, so a change to those in ServerOptions must
// be repeated here.
std::string Usage(const std::string& program) {
    return "usage: " + program + R"( [options]
Serves the game's API on HTTP: GET /config/tssca answers
{"code":0,"msg":"ok","data":{"ts":<Unix seconds>}}.
  --host ADDR         address to listen on (default 127.0.0.1)
  --port N            port (default 8080; 0 takes any free port); the address taken is printed
  --time SECONDS      answer this server time instead of the machine's clock
  --delay SECONDS     wait this long before every answer
  --http-status CODE  answer with this HTTP status and no envelope
  --code N            the envelope's code (1 or more is an error the game reports)
  --msg TEXT          the envelope's msg (default "ok")
  --garbage           answer bytes that are no JSON
  --empty             answer an empty body
  --help              show this and exit
)";
}

}  // namespace apiserver
