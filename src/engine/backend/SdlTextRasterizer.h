#pragma once
// Text through SDL2_ttf with DejaVu Sans: rich-text runs laid out in lines (wrapped at spaces when
// a width is set), aligned, with an optional outline, composed onto one RGBA image.
#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf names it so

namespace engine {

class SdlTextRasterizer final : public TextRasterizer {
public:
    /// Opens fonts from `fontDirectory` (DejaVuSans.ttf and DejaVuSans-Bold.ttf).
    explicit SdlTextRasterizer(const std::string& fontDirectory = DefaultFontDirectory());
    ~SdlTextRasterizer() override;

    Image Render(std::string_view text, const TextStyle& style) override;
    /// False when the regular font could not be opened (every render is then empty).
    bool ready() const;

    static std::string DefaultFontDirectory();

private:
    TTF_Font* Font(int size, bool bold, int outline);

    std::string regularPath_;
    std::string boldPath_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace engine
