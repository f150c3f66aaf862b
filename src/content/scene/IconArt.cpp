#include "content/scene/IconArt.h"

#include "content/scene/CrispIcon.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "engine/core/AssetPath.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace jigsaw::content {

std::shared_ptr<engine::Texture2D> IconArt::Texture(const char* file, int pixels) {
    auto texture = engine::Texture2D::Load(engine::AssetPath::Resolve(file).string(), pixels, pixels);
    // Clamped, so that the edge pixels of a scaled icon do not bleed in from the opposite side.
    if (texture) texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

std::shared_ptr<engine::Sprite> IconArt::Sprite(const char* file, int pixels) {
    auto texture = Texture(file, pixels);
    return texture ? engine::Sprite::FromTexture(texture) : nullptr;
}

std::shared_ptr<engine::Texture2D> IconArt::TextureWhenDrawn(const char* file, int pixels) {
    auto texture = engine::Texture2D::LoadWhenUsed(engine::AssetPath::Resolve(file).string(), pixels, pixels);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

engine::ui::RawImage* IconArt::AddPicture(engine::ui::RectTransform* node, const char* file, int pixels) {
    auto* image = node->gameObject()->AddComponent<engine::ui::RawImage>();
    // Its CrispIcon puts the icon at the size it shows at before the first frame is drawn.
    image->SetTexture(TextureWhenDrawn(file, pixels));
    image->raycastTarget = false;
    node->gameObject()->AddComponent<CrispIcon>()->file = file;
    return image;
}

engine::ui::Image* IconArt::AddImage(engine::ui::RectTransform* node, const char* file, int pixels) {
    engine::ui::Image* image = UiBuilder::AddImage(node, Palette::card);
    image->SetSprite(Sprite(file, pixels));
    image->preserveAspect = true;
    image->raycastTarget = false;
    node->gameObject()->AddComponent<CrispIcon>()->file = file;
    return image;
}

}  // namespace jigsaw::content
