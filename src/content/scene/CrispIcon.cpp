/*
 * Matches an icon's texture to its size on screen. After each frame's updates the component
 * measures its node, rounds the size to a step, and swaps the texture when that step differs from
 * the last one applied. Textures come from a cache shared by file and size.
 */
#include "content/scene/CrispIcon.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "content/scene/IconArt.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace jigsaw::content {

namespace {

// Icons of one file at one size are drawn once and shared while any node shows them; each is
// decoded when first drawn, so icons that never show cost nothing.
std::shared_ptr<engine::Texture2D> SharedTexture(const std::string& file, int pixels) {
    // Weak pointers let a texture go once its last user drops it; an expired entry fails to lock
    // and is replaced below.
    static std::unordered_map<std::string, std::weak_ptr<engine::Texture2D>> textures;
    const std::string key = file + "@" + std::to_string(pixels);
    if (auto shared = textures[key].lock()) return shared;
    auto texture = IconArt::TextureWhenDrawn(file.c_str(), pixels);
    textures[key] = texture;
    return texture;
}

}  // namespace

// Rounds up to a multiple of 8 within 8 to 1024: 33 gives 40, while zero or negative sizes give 8.
int CrispIcon::PixelsFor(float onScreen) {
    const int steps = static_cast<int>(std::ceil(std::max(onScreen, 1.0f) / 8.0f));
    return std::clamp(steps * 8, 8, 1024);
}

void CrispIcon::LateUpdate() {
    auto* raw = GetComponent<engine::ui::RawImage>();
    auto* image = raw == nullptr ? GetComponent<engine::ui::Image>() : nullptr;
    const engine::ui::Graphic* graphic = raw != nullptr ? static_cast<engine::ui::Graphic*>(raw) : image;
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(transform());
    if (graphic == nullptr || rect == nullptr || file.empty()) return;
    const engine::Vector2 size = rect->rect().size();
    const int pixels = PixelsFor(std::max(size.x, size.y) * graphic->ScreenPixelsPerUnit());
    // Since pixels_ starts at 0 and PixelsFor returns at least 8, the first measured pass sets a
    // texture.
    if (pixels == pixels_) return;
    pixels_ = pixels;
    auto texture = SharedTexture(file, pixels);
    if (raw != nullptr)
        raw->SetTexture(std::move(texture));
    else
        image->SetSprite(engine::Sprite::FromTexture(std::move(texture)));
}

}  // namespace jigsaw::content
