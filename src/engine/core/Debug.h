#pragma once
// The engine's debug log. The game switches its output off at start; --log keeps it on. Any
// thread may log; lines never interleave.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// Whether log lines reach standard error.
    static bool logEnabled();
    static void SetLogEnabled(bool enabled);
    /// Receives every line, enabled or not (tests read the fixed log lines through it).
    /// Pass an empty function to remove it.
    static void SetListener(std::function<void(std::string_view)> listener);
};

}  // namespace engine
