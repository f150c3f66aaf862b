#include "engine/core/Debug.h"

#include <cstdio>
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

void Write(const char* level, std::string_view message) {
    if (Listener()) Listener()(message);
    if (!Enabled()) return;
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
    return Enabled();
}
void Debug::SetLogEnabled(bool enabled) {
    Enabled() = enabled;
}
void Debug::SetListener(std::function<void(std::string_view)> listener) {
    Listener() = std::move(listener);
}

}  // namespace engine
