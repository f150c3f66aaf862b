#include "content/scene/IconArt.h"

#include "engine/core/AssetPath.h"
#include "engine/render/Texture2D.h"

namespace jigsaw::content {

std::shared_ptr<engine::Sprite> IconArt::Sprite(const char* file, int pixels) {
    auto texture = engine::Texture2D::Load(engine::AssetPath::Resolve(file).string(), pixels, pixels);
    if (!texture) return nullptr;
    // Clamped, so that the edge pixels of a scaled icon do not bleed in from the opposite side.
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return engine::Sprite::FromTexture(texture);
}

}  // namespace jigsaw::content
