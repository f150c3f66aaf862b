/*
 * Turns the program's arguments into options in one pass from left to right. Each argument is
 * compared with the known names, and an option that takes a value consumes the argument after it
 * as well. The first argument that does not fit ends the pass with a reason and no options, so the
 * caller never gets a half-filled set. A repeated option overwrites its earlier value.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace engine {

namespace {

// Accepts the whole text or refuses it: from_chars stops at the first character it cannot use, so
// "12x" leaves end before the x and fails, though out already holds 12. A leading space or plus
// sign and a number too large for T fail too.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "540x960": both positive, at most 16384 (larger than any display a window can open on).
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    // "540x960" splits into "540" and "960". Only the first x splits, so "5x6x7" leaves "6x7" for
    // the height, which is refused.
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    // Written only after both numbers have passed, so a refused size leaves the caller's values as
    // they were.
    width = w;
    height = h;
    return true;
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const char* const> arguments) {
    LaunchOptions options;
    auto refuse = [](std::string why) { return Result{std::nullopt, std::move(why)}; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A null argument is read as an empty one, which matches no option and is refused as
        // unknown.
        const std::string_view arg = arguments[i] != nullptr ? arguments[i] : "";
        // Options that take a value read the next argument.
        auto value = [&](std::string_view& out) {
            // Advancing i here makes the loop's own step go past the value. The next argument is
            // taken whatever it looks like: "--data-dir --log" names a folder "--log" and does not
            // turn the log on.
            if (i + 1 >= arguments.size() || arguments[i + 1] == nullptr) return false;
            out = arguments[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-host") {
            options.noHost = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return refuse("--data-dir needs a folder");
            options.dataDir = v;
        } else if (arg == "--window") {
            if (!value(v) || !ParseSize(v, options.windowWidth, options.windowHeight))
                return refuse("--window needs a size such as 540x960");
        } else if (arg == "--frames") {
            // 0 is refused here although it is the field's default, where it means no limit;
            // leaving the option out is the way to get that.
            if (!value(v) || !ParseNumber(v, options.frames) || options.frames <= 0)
                return refuse("--frames needs a positive number");
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return refuse("--screenshot needs a file name");
            options.screenshot = v;
        } else if (arg == "--api-url") {
            // An empty value passes here, unlike for the file and folder options; only a missing
            // one is refused.
            if (!value(v)) return refuse("--api-url needs a URL");
            options.apiUrl = v;
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return refuse("--script needs a file (- for standard input)");
            options.script = v;
        } else if (arg == "--state") {
            if (!value(v) || v.empty()) return refuse("--state needs a file name");
            options.stateFile = v;
        } else if (arg == "--frame-times") {
            if (!value(v) || v.empty()) return refuse("--frame-times needs a file name");
            options.frameTimes = v;
        } else {
            return refuse("unknown option: " + std::string(arg));
        }
    }
    return Result{options, {}};
}

std::string CommandLine::Usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --help             show this text and exit\n"
           "  --data-dir DIR     keep the player's data in DIR\n"
           "  --window WxH       window size in pixels (default 540x960)\n"
           "  --headless         no window; software rendering\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --no-host          run without a host (every host call answers its default)\n"
           "  --api-url URL      base URL of the API server (empty by default)\n"
           "  --log              keep the debug log on\n"
           "  --script FILE      play the commands of FILE (- for standard input) as input\n"
           "  --state FILE       write the game's state to FILE as JSON at exit\n"
           "  --frame-times FILE write every frame's update, draw and present times to FILE\n"
           "  --play IMAGE       cut a PNG or JPEG picture into a puzzle and play it\n"
           "  --pieces N         with --play: N x N pieces, N from 2 to 100 (default 8)\n"
           "  --rotate           with --play: pieces start turned\n"
           "  --pictures DIR     list the pictures of DIR too under \"Your pictures\" (again for more)\n";
}

}  // namespace engine
