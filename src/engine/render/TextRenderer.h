#pragma once
// Text placed in the world: the rasterised text as one textured quad in the object's xy plane,
// `pixelsPerUnit` text pixels to one unit, placed by its pivot. Unchanged text is rasterised once
// (TextCache), so it costs one quad per frame.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string text) : text_(std::move(text)) {}

    /// Rich text: <size=N>, <color=#RRGGBB[AA]> and <b> apply.
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style) { style_ = style; }
    void SetFontSize(int size) { style_.fontSize = size; }
    void SetColor(Color32 color) { style_.color = color; }
    void SetAlignment(TextAlignment alignment) { style_.alignment = alignment; }
    /// Fractions of the text's box that sit on the object's origin ((0.5, 0.5) centres it).
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : 100.0f; }

    /// The text's size in local units (zero for empty text or without a rasteriser).
    Vector2 size() const;
    Bounds bounds() const override;
    void Render(RenderBatcher& batcher) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new TextRenderer(*this));
    }

protected:
    TextRenderer(const TextRenderer& other)
        : Renderer(other),
          text_(other.text_),
          style_(other.style_),
          pivot_(other.pivot_),
          pixelsPerUnit_(other.pixelsPerUnit_) {}

private:
    /// The cached texture of the current text and style.
    const std::shared_ptr<Texture2D>& Current() const;

    std::string text_;
    TextStyle style_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    // What the texture below was made from, so that the cache is asked only after a change.
    mutable std::string madeText_;
    mutable TextStyle madeStyle_;
    mutable std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
