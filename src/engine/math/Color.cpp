/*
 * Reads colours from text and writes them back as hex or as readable output. Parsing gathers byte
 * channels, from the name table or from hex digits, and converts them to a float Color at the end;
 * the hex writers go the other way through Color32, whose constructor clamps and rounds.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    Color32 value;
};

// The names that rich text and authored colours use, with their usual web values.
constexpr NamedColor kNames[] = {
    {"red", {255, 0, 0}},       {"cyan", {0, 255, 255}},        {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},  {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},  {"lime", {0, 255, 0}},          {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}}, {"silver", {192, 192, 192}},    {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},  {"black", {0, 0, 0}},           {"orange", {255, 165, 0}},
    {"brown", {165, 42, 42}},   {"maroon", {128, 0, 0}},        {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},   {"navy", {0, 0, 128}},          {"teal", {0, 128, 128}},
    {"aqua", {0, 255, 255}},    {"magenta", {255, 0, 255}},
};

}  // namespace

// The const overload in the header casts const away and calls this one, so this body must not
// modify the colour.
float& Color::operator[](int i) {
    switch (i) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index out of range");
    }
}

bool Color::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        // Only the caller's text is lowered, so table names must be lower case to match. The names
        // follow web values: "green" is (0, 128, 0), unlike Color::green(), while "lime" is (0,
        // 255, 0).
        for (const NamedColor& named : kNames) {
            const std::string_view name = named.name;
            if (name.size() != text.size()) continue;
            bool same = true;
            for (size_t i = 0; i < name.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(text[i])) == name[i];
            if (same) {
                color = Color(named.value);
                return true;
            }
        }
        return false;
    }
    const std::string_view digits = text.substr(1);
    int values[8];
    // The bound of 8 protects `values` from longer input, which the switch below then rejects by
    // its length.
    for (size_t i = 0; i < digits.size() && i < 8; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms without an alpha digit come out opaque. Multiplying a
    // single digit by 17 repeats it: f is 15 * 17 = 255. A pair such as "1A" is 1 * 16 + 10 = 26.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    switch (digits.size()) {
        case 3:
        case 4:
            // One digit per channel: "#f80" is "#ff8800".
            for (size_t i = 0; i < digits.size(); ++i)
                channels[i] = static_cast<std::uint8_t>(values[i] * 17);
            break;
        case 6:
        case 8:
            for (size_t i = 0; i < digits.size() / 2; ++i)
                channels[i] = static_cast<std::uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
            break;
        default:
            return false;
    }
    color = Color(Color32(channels[0], channels[1], channels[2], channels[3]));
    return true;
}

std::string Color::ToHtmlStringRGB(Color color) {
    // Channels outside 0..1 are clamped here, so each prints as exactly two digits and the buffer
    // needs room for six plus the terminator. A channel of 0.5 becomes 128 and prints as "80".
    const Color32 c(color);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Color::ToHtmlStringRGBA(Color color) {
    const Color32 c(color);
    char text[10];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

// Prints the raw floats, so values outside 0..1 stay visible.
std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& out, Color32 c) {
    // Without the casts the stream would print each byte as a character instead of a number.
    return out << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace engine
