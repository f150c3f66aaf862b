#pragma once
// The byte shift that scrambled server responses use: every byte moves by the shift within 7 bits.
// The shift is a setting that must match the server's.
#include <cstdint>
#include <string>
#include <string_view>

namespace jigsaw {

class ResponseCodec {
public:
    /// The shift a fresh process uses.
    static constexpr std::int32_t DEFAULT_SHIFT = 23;
    static std::int32_t Shift();
    /// Sets the shift; values outside 1 to 127 are refused (answers false, the shift stays).
    static bool SetShift(std::int32_t shift);

    /// Each byte b becomes (b + f) mod 128, with 128 added first when b + f is negative.
    static std::string e(std::string_view bytes, std::int32_t f);
    /// Decodes a scrambled text (shift −S).
    static std::string eud(std::string_view text);
    /// Scrambles a text (shift +S).
    static std::string eudd(std::string_view text);
};

}  // namespace jigsaw
