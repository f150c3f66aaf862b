/*
 * Matches flag words exactly, case and spaces included; nullopt keeps an unreadable text apart
 * from a real false or 0.
 */
#include "platform/HostAnswer.h"

#include <charconv>

namespace jigsaw {

std::optional<bool> HostAnswer::Flag(const std::string& text) {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

std::optional<std::int32_t> HostAnswer::Integer(const std::string& text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops before the end and "3000000000" overflows; both are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace jigsaw
