#pragma once
// Reading the host's text answers: flags and whole numbers. Anything unreadable is no answer.
#include <cstdint>
#include <optional>
#include <string>

namespace jigsaw {

class HostAnswer {
public:
    /// "true", "True" or "1" and "false", "False" or "0".
    static std::optional<bool> Flag(const std::string& text);
    /// The whole text as a decimal 32-bit integer (an optional minus sign, nothing else around it).
    static std::optional<std::int32_t> Integer(const std::string& text);
};

}  // namespace jigsaw
