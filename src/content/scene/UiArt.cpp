#include "content/scene/UiArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace jigsaw::content {

namespace {

// Signed distance from a rounded rectangle centred in a size x size square.
float RoundedDistance(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - (half - radius);
    const float qy = std::fabs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// `alphaAt(distance)` gives the coverage of a pixel whose centre lies at that signed distance.
template <typename Coverage>
std::shared_ptr<engine::Texture2D> Draw(int size, float inset, float radius, Coverage alphaAt) {
    engine::Image image(size, size);
    const float half = size * 0.5f - inset;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f - size * 0.5f;
            const float py = y + 0.5f - size * 0.5f;
            const float a = std::clamp(alphaAt(RoundedDistance(px, py, half, radius)), 0.0f, 1.0f);
            image.Set(x, y, engine::Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))));
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(image));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

}  // namespace

std::shared_ptr<engine::Sprite> UiArt::RoundedCard() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        // 96 px with a 36 px radius: corners stay round down to small buttons.
        auto texture = Draw(96, 0, 36, [](float d) { return 0.5f - d; });
        texture->SetName("ui_card");
        return engine::Sprite::FromTexture(texture, {40, 40, 40, 40});
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> UiArt::CardShadow() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        // The blur falls off over 24 px outside a card drawn 24 px in from the edge.
        auto texture = Draw(144, 24, 36, [](float d) {
            if (d <= 0) return 0.35f;
            const float t = d / 24.0f;
            return 0.35f * std::exp(-3.0f * t * t);
        });
        texture->SetName("ui_card_shadow");
        return engine::Sprite::FromTexture(texture, {64, 64, 64, 64});
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> UiArt::Disc() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        auto texture = Draw(128, 0, 64, [](float d) { return 0.5f - d; });
        texture->SetName("ui_disc");
        return engine::Sprite::FromTexture(texture);
    }();
    return sprite;
}

}  // namespace jigsaw::content
