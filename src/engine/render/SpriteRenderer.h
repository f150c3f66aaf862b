#pragma once
// Draws a sprite in the world: its part of the texture as a quad in the object's xy plane, the
// sprite's pixels-per-unit large, placed by its pivot, tinted by a colour, optionally flipped.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    BlendMode blendMode() const { return blend_; }
    void SetBlendMode(BlendMode mode) { blend_ = mode; }

    /// The sprite's rectangle in local units, pivot at the origin (empty without a sprite).
    Rect localRect() const;
    Bounds bounds() const override;
    void Render(RenderBatcher& batcher) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new SpriteRenderer(*this));
    }

protected:
    SpriteRenderer(const SpriteRenderer& other)
        : Renderer(other),
          sprite_(other.sprite_),
          color_(other.color_),
          flipX_(other.flipX_),
          flipY_(other.flipY_),
          blend_(other.blend_) {}

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
