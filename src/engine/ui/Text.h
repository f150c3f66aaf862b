#pragma once
// A text in its rectangle: rasterised at the size it shows on screen (so it stays crisp at any
// window size), aligned by its anchor, wrapped to the rectangle's width unless it may overflow.
// The <size>, <color> and <b> tags are read.
#include <memory>
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutTypes.h"

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
public:
    Text() { AddRoleBits(InterfaceRole::kLayout); }
    enum class HorizontalWrapMode { Wrap, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// In canvas units.
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// Outline thickness in canvas units; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    float lineSpacing = 1;

    Texture2D* mainTexture() const override { return texture_.get(); }
    void PopulateMesh(UIMesh& mesh) override;
    /// Preferred width: the unwrapped text; preferred height: the text wrapped to the width.
    LayoutSizes LayoutSizesAlong(int axis) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    TextStyle StyleFor(float pixelsPerUnit, float wrapWidth) const;
    std::shared_ptr<Texture2D> Rasterize(float pixelsPerUnit, float wrapWidth) const;

    std::string text_;
    // Holding the texture keeps it in the shared text cache while this text shows it; what it was
    // made for is kept so that an unchanged text costs no lookup.
    std::shared_ptr<Texture2D> texture_;
    std::string rasterText_;
    TextStyle rasterStyle_;
};

}  // namespace engine::ui
