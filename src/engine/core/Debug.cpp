/*
 * Sends a log line first to an optional listener and then, while output is enabled, to standard
 * error. The three log methods differ only in the level word they pass to Write. The switch and
 * the listener are shared state, and a single recursive lock covers their reads and changes.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

bool& Enabled() {
    static bool enabled = true;
    return enabled;
}

std::function<void(std::string_view)>& Listener() {
    static std::function<void(std::string_view)> listener;
    return listener;
}

// Worker threads (folder scans, thumbnails) log too. Recursive: a listener may log.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

void Write(const char* level, std::string_view message) {
    const std::lock_guard<std::recursive_mutex> hold(Lock());
    // The listener runs before the enabled check, so it receives lines even with output off. It
    // gets the bare message without the level, and it runs with the lock held, so a slow listener
    // holds up other logging threads.
    if (Listener()) Listener()(message);
    if (!Enabled()) return;
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write("log", message);
}
void Debug::LogWarning(std::string_view message) {
    Write("warning", message);
}
void Debug::LogError(std::string_view message) {
    Write("error", message);
}
bool Debug::logEnabled() {
    const std::lock_guard<std::recursive_mutex> hold(Lock());
    return Enabled();
}
void Debug::SetLogEnabled(bool enabled) {
    const std::lock_guard<std::recursive_mutex> hold(Lock());
    Enabled() = enabled;
}
void Debug::SetListener(std::function<void(std::string_view)> listener) {
    const std::lock_guard<std::recursive_mutex> hold(Lock());
    Listener() = std::move(listener);
}

}  // namespace engine
