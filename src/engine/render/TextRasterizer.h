#pragma once
// Turns a (rich) text into an RGBA image. The backend installs the implementation (SDL_ttf with
// DejaVu Sans); `TextCache` keeps the results so that unchanged text costs nothing per frame.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    /// Font size in pixels (the font's em height).
    int fontSize = 32;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    /// Lines wider than this many pixels wrap at spaces; 0 never wraps.
    int wrapWidth = 0;
    /// Outline thickness in pixels; 0 draws none.
    int outlineWidth = 0;
    /// Text colour; runs inside a colour tag use theirs.
    Color32 color{255, 255, 255, 255};
    Color32 outlineColor{0, 0, 0, 255};
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    bool operator==(const TextStyle&) const = default;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    /// The text drawn in its colours on a transparent image just large enough to hold it (an empty
    /// text gives an empty image). Lines are aligned within the widest line, or within wrapWidth when set.
    virtual Image Render(std::string_view text, const TextStyle& style) = 0;

    /// The installed rasteriser, or nullptr before a backend has started.
    static TextRasterizer* Current();
    static void SetCurrent(TextRasterizer* rasterizer);
};

}  // namespace engine
