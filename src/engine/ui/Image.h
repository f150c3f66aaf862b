#pragma once
// Draws a sprite in its rectangle: stretched, nine-sliced (corners keep their size, edges and
// centre stretch), or partly filled for progress bars. Without a sprite it is a plain colour.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
public:
    Image() { AddRoleBits(InterfaceRole::kLayout); }
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type = Type::Simple;
    /// Sliced: whether the middle part is drawn.
    bool fillCenter = true;
    /// Sliced: larger values draw the borders smaller.
    float pixelsPerUnitMultiplier = 1;
    /// Simple: keep the sprite's aspect ratio inside the rectangle.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Filled: 0 fills from the left (bottom), 1 from the right (top).
    int fillOrigin = 0;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    Texture2D* mainTexture() const override;
    void PopulateMesh(UIMesh& mesh) override;
    LayoutSizes LayoutSizesAlong(int axis) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    /// The sprite's size in canvas units.
    Vector2 NativeSize() const;
    void AddSliced(UIMesh& mesh, Rect rect) const;

    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine::ui
