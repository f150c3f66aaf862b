/*
 * Parses tagged text in a single pass with a stack of styles. Text between tags takes the style on
 * top; an opening tag pushes a changed copy of that style, and its closing tag pops back to the
 * one before. Tag bodies are checked by small helpers that return nullopt for anything malformed,
 * which makes the parser keep the tag as plain text.
 */
#include "engine/render/RichText.h"

#include <charconv>

namespace engine {

namespace {

struct Style {
    int fontSize;
    bool bold;
    std::optional<Color32> color;
    std::string_view tag;  // the tag that opened this style, to match its closing tag
};

// The whole string must be a positive decimal number: "40" gives 40, while "40px", "0", "-3" and a
// number too large for int give nullopt.
std::optional<int> ParseInt(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value <= 0) return std::nullopt;
    return value;
}

std::optional<Color32> ParseHexColor(std::string_view s) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // Six digits get an opaque alpha in the low byte: #FF8000 becomes 0xFF8000FF, which splits
    // into 255, 128, 0, 255.
    if (s.size() == 7) value = (value << 8) | 0xFF;
    return Color32{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                   static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// Applies an opening tag's body ("size=40") to a copy of `style`; nullopt when it is no known tag.
std::optional<Style> Open(std::string_view body, const Style& style) {
    Style next = style;
    if (body == "b") {
        next.bold = true;
        next.tag = "b";
        return next;
    }
    const auto eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = body.substr(eq + 1);
    if (name == "size") {
        auto size = ParseInt(value);
        if (!size) return std::nullopt;
        next.fontSize = *size;
        next.tag = "size";
        return next;
    }
    if (name == "color") {
        auto color = ParseHexColor(value);
        if (!color) return std::nullopt;
        next.color = color;
        next.tag = "color";
        return next;
    }
    return std::nullopt;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, int baseSize, bool baseBold) {
    // The bottom entry is the base style and is never popped, so stack.back() is valid throughout.
    std::vector<Style> stack{{baseSize, baseBold, std::nullopt, {}}};
    std::vector<TextRun> runs;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const Style& s = stack.back();
        // Comparing styles rather than tags joins text across tags that change nothing:
        // "a<b></b>c" gives the single run "ac".
        if (!runs.empty() && runs.back().fontSize == s.fontSize && runs.back().bold == s.bold &&
            runs.back().color == s.color) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), s.fontSize, s.bold, s.color});
        }
    };

    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, lt - i));
        const size_t gt = text.find('>', lt + 1);
        // A '<' with no '>' after it opens no tag, so the rest of the text is kept as written.
        if (gt == std::string_view::npos) {
            append(text.substr(lt));
            break;
        }
        const std::string_view body = text.substr(lt + 1, gt - lt - 1);
        if (!body.empty() && body[0] == '/') {
            const std::string_view name = body.substr(1);
            // Only the innermost open tag can be closed. The size check protects the base style,
            // whose empty tag would otherwise match "</>".
            if (stack.size() > 1 && stack.back().tag == name) {
                stack.pop_back();
            } else if (name != "b" && name != "size" && name != "color") {
                append(text.substr(lt, gt - lt + 1));
            }
        } else if (auto next = Open(body, stack.back())) {
            stack.push_back(*next);
        } else {
            append(text.substr(lt, gt - lt + 1));
        }
        i = gt + 1;
    }
    return runs;
}

}  // namespace engine
