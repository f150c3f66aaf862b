#pragma once
// Opens a link in the desktop's default application (browser, mail program). The handler can be
// replaced, so tests and other platforms decide what opening means.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    /// Receives a checked URL; answers whether it was handed on.
    using Handler = std::function<bool(const std::string& url)>;

    /// Opens `url` when it is openable; false when it is not or the handler failed.
    static bool Open(const std::string& url);
    /// Replaces the handler; an empty one restores the desktop handler.
    static void SetHandler(Handler handler);
    /// Absolute URLs only ("scheme:rest"), with no control characters, so that nothing can be
    /// read as a program option or a second argument.
    static bool IsOpenable(std::string_view url);
    /// The desktop handler: starts `program` with the URL as its only argument, no shell
    /// involved, and does not wait for it.
    static Handler LaunchProgram(std::string program = "xdg-open");
};

}  // namespace engine
