#include "net/ResponseCodec.h"

namespace jigsaw {
namespace {

std::int32_t& ShiftSetting() {
    static std::int32_t shift = ResponseCodec::DEFAULT_SHIFT;
    return shift;
}

}  // namespace

std::int32_t ResponseCodec::Shift() {
    return ShiftSetting();
}

bool ResponseCodec::SetShift(std::int32_t shift) {
    if (shift <= 0 || shift >= 128) return false;
    ShiftSetting() = shift;
    return true;
}

std::string ResponseCodec::e(std::string_view bytes, std::int32_t f) {
    std::string out(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Within the shift's range this is (b + f, plus 128 when negative) mod 128; the remainder
        // is kept non-negative for any f.
        const std::int32_t v = (static_cast<unsigned char>(bytes[i]) + f % 128 + 128) % 128;
        out[i] = static_cast<char>(v);
    }
    return out;
}

std::string ResponseCodec::eud(std::string_view text) {
    return e(text, -Shift());
}

std::string ResponseCodec::eudd(std::string_view text) {
    return e(text, Shift());
}

}  // namespace jigsaw
