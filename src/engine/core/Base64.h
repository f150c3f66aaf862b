#pragma once
// Standard Base64 (RFC 4648, with padding) of byte strings.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// The bytes, or nullopt when `text` is not padded standard Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
