#pragma once
// Splits text with the tags <size=N>, <color=#RRGGBB[AA]> and <b> into runs of one style. Tags
// nest; an unknown or malformed tag stays in the text as written, and a closing tag without its
// opening one is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    /// Font size in pixels; the base size where no size tag applies.
    int fontSize = 0;
    bool bold = false;
    /// Set inside a colour tag.
    std::optional<Color32> color;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    /// Runs in reading order; neighbouring text of one style forms one run. Newlines stay in the text.
    static std::vector<TextRun> Parse(std::string_view text, int baseSize, bool baseBold = false);
};

}  // namespace engine
