/*
 * Draws the sprite as one quad. The local rectangle feeds both the bounds and the drawing, so
 * culling and picture agree; the object's matrix then places it in the world.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderBatcher.h"
#include "engine/scene/Transform.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
    if (!sprite_) return {};
    const Rect r = sprite_->rect();
    const float w = r.width / sprite_->pixelsPerUnit(), h = r.height / sprite_->pixelsPerUnit();
    const Vector2 pivot = sprite_->pivot();
    // A 200 by 100 sprite at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Bounds SpriteRenderer::bounds() const {
    const Rect r = localRect();
    const Vector2 c = r.center();
    return Bounds({c.x, c.y, 0}, {r.width, r.height, 0}).Transformed(transform()->localToWorldMatrix());
}

void SpriteRenderer::Render(RenderBatcher& batcher) {
    if (!sprite_ || !sprite_->texture()) return;
    Rect uv = sprite_->uvRect();
    // A flip mirrors the picture inside its rectangle; the pivot stays where it is.
    if (flipX_) uv = Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
    // A v range from 0.25 to 0.75 becomes y 0.75 with height -0.5.
    if (flipY_) uv = Rect(uv.x, uv.y + uv.height, uv.width, -uv.height);
    batcher.DrawQuad(sprite_->texture().get(), transform()->localToWorldMatrix(), localRect(), color_, blend_,
                     uv);
}

}  // namespace engine
