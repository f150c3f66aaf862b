/*
 * Checks that a link has the form of an absolute URL and passes it to the current handler, which
 * by default starts a desktop program. The handler is kept between calls, and with it the list of
 * programs it has started but not yet reaped.
 */
#include "engine/core/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine {
namespace {

UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

// Collects launched programs that have ended, so they do not linger as zombies.
void ReapFinished(std::vector<pid_t>& children) {
    // With WNOHANG, waitpid answers 0 while the child still runs, so only those entries stay. An
    // ended child, or one that can't be waited for, leaves the list.
    std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    size_t colon = url.find(':');
    // Both sides of the first colon need text: ":rest" and "scheme:" are refused.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == url.size()) return false;
    // A leading letter also rules out a dash, so the link can't look like a program option. The
    // casts here and below matter because the ctype functions are undefined for negative char
    // values.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    for (char c : url) {
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Debug::LogWarning("Refusing to open a link that is not an absolute URL: " + url);
        return false;
    }
    // An empty handler, at the start or after SetHandler was given one, is replaced by the default
    // at the next accepted link.
    if (!CurrentHandler()) CurrentHandler() = LaunchProgram();
    return CurrentHandler()(url);
}

void UrlOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

UrlOpener::Handler UrlOpener::LaunchProgram(std::string program) {
    // The lambda is mutable because it owns the child list, which has to last from one call to the
    // next. Each launch first reaps the children that ended since the previous one.
    return [program = std::move(program), children = std::vector<pid_t>()](const std::string& url) mutable {
        ReapFinished(children);
        std::string argument = url;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        // posix_spawnp returns the error number itself and looks the program up in PATH. Success
        // means only that the child was started, not that it opened the link.
        int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
        if (error != 0) {
            Debug::LogWarning("Could not start " + program + ": " + std::strerror(error));
            return false;
        }
        children.push_back(child);
        return true;
    };
}

}  // namespace engine
