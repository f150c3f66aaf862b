#pragma once
// Draws a texture (a picture) in its rectangle: the part given by uvRect, further moved by the
// material's tiling and offset when it has a material.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    /// The part of the texture shown, in texture coordinates (0..1, v up).
    Rect uvRect{0, 0, 1, 1};

    Texture2D* mainTexture() const override;
    void PopulateMesh(UIMesh& mesh) override;
    /// The texture coordinates actually drawn: uvRect through the material's tiling and offset.
    Rect EffectiveUvRect() const;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine::ui
