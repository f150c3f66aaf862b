/*
 * Draws a text as one quad sized from its rasterised texture. Measuring, bounds and drawing all go
 * through Current(), which refreshes the texture on demand, so setters only store values.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/RenderBatcher.h"
#include "engine/render/TextCache.h"
#include "engine/scene/Transform.h"

namespace engine {

const std::shared_ptr<Texture2D>& TextRenderer::Current() const {
    // A missing texture is asked for again on each call, so text measured before a rasteriser was
    // installed appears once there is one.
    if (!texture_ || madeText_ != text_ || !(madeStyle_ == style_)) {
        texture_ = TextCache::Shared().Get(text_, style_);
        madeText_ = text_;
        madeStyle_ = style_;
    }
    return texture_;
}

Vector2 TextRenderer::size() const {
    const auto& texture = Current();
    if (!texture) return Vector2::zero();
    return {static_cast<float>(texture->width()) / pixelsPerUnit_,
            static_cast<float>(texture->height()) / pixelsPerUnit_};
}

Bounds TextRenderer::bounds() const {
    const Vector2 s = size();
    // For a size of 2 by 1, pivot (0, 0) puts the centre at (1, 0.5).
    const Vector3 centre{(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y, 0.0f};
    return Bounds(centre, Vector3(s.x, s.y, 0.0f)).Transformed(transform()->localToWorldMatrix());
}

void TextRenderer::Render(RenderBatcher& batcher) {
    const auto& texture = Current();
    if (!texture) return;
    const Vector2 s = size();
    // The tint is white because the texture already carries the text's colours.
    batcher.DrawQuad(texture.get(), transform()->localToWorldMatrix(),
                     Rect(-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y), Color::white(), BlendMode::Alpha);
}

}  // namespace engine
