/*
 * Builds sprites from a texture and a pixel rectangle, and turns that rectangle into texture
 * coordinates. Without a texture no sprite is made.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The name must be read before the next line moves the texture pointer away.
    sprite->name_ = texture->name();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, Vector4 border) {
    if (!texture) return nullptr;
    const Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f}, 100, border);
}

// In a 200 by 100 texture, a rectangle at (50, 0) sized 100 by 50 gives (0.25, 0, 0.5, 0.5).
Rect Sprite::uvRect() const {
    const float w = texture_ ? static_cast<float>(texture_->width()) : 1.0f;
    const float h = texture_ ? static_cast<float>(texture_->height()) : 1.0f;
    if (w <= 0 || h <= 0) return Rect(0, 0, 1, 1);
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

}  // namespace engine
