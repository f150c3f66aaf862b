/*
 * Converts text to Base64 and MD5, loads pictures as sprites, and changes the colour, size, draw
 * order and outline of scene objects. The functions keep no state between calls, and the setters
 * do nothing for a null target. The draw-order functions share one rule: a sorting group is used
 * when the object has one, otherwise its sprite renderer. The layer setters answer the replaced
 * layer name, so a caller can raise an object for a while and put it back later.
 */
#include "services/ZelkorUtil.h"

#include <openssl/evp.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/AssetPath.h"
#include "engine/core/Base64.h"
#include "engine/core/Debug.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace jigsaw {

namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

std::string ZelkorUtil::Base64Encode(std::string_view plainText) {
    return engine::Base64::Encode(plainText);
}

std::string ZelkorUtil::Base64Decode(std::string_view b64) {
    std::optional<std::string> bytes = engine::Base64::Decode(b64);
    // Only a failed decode throws; an empty result is still a valid answer, which is why the test
    // is on the optional and not on the text.
    if (!bytes) throw std::invalid_argument("not valid Base64");
    return *bytes;
}

std::string ZelkorUtil::Md5Sum(std::string_view strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The one-shot digest can fail, for instance where the OpenSSL configuration does not offer
    // MD5, so the result is checked before digest is read.
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    std::string hex;
    hex.reserve(length * 2);
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        // Two digits and the terminator fill pair; the zero padding keeps a byte such as 10 as
        // "0a", so the length stays fixed.
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::shared_ptr<engine::Sprite> ZelkorUtil::LoadTexture2DToSprite(const std::string& path, bool hasAlpha) {
    std::shared_ptr<engine::Texture2D> texture =
        engine::Texture2D::Load(engine::AssetPath::Resolve(path).string());
    if (texture == nullptr) {
        engine::Debug::LogWarning("[ZelkorUtil] cannot load picture " + path);
        return nullptr;
    }
    if (!hasAlpha) {
        // A picture without an alpha channel: whatever transparency the file had is dropped.
        engine::Image image = texture->image();
        // Pixels are four bytes each with alpha last, so alpha sits at 3, 7, 11 and so on. The
        // edit is made on a local image, which SetImage then hands back to the texture.
        for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
        texture->SetImage(std::move(image));
        texture->Apply();
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // At 100 pixels per unit, a 200 × 100 picture becomes 2 × 1 units.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, w, h), engine::Vector2(0.5f, 0.5f), 100);
}

void ZelkorUtil::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer != nullptr) renderer->SetColor(WithAlpha(renderer->color(), alpha));
}

void ZelkorUtil::SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(WithAlpha(graphic->color(), alpha));
}

// Changes only the group's alpha; the colours of the graphics under it are not touched.
void ZelkorUtil::SetAlpha(engine::GameObject* canvasGroup, float alpha) {
    if (canvasGroup == nullptr) return;
    if (auto* group = canvasGroup->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(alpha);
}

void ZelkorUtil::SetColor(engine::ui::Graphic* graphic, engine::Color color, float alpha) {
    if (graphic != nullptr) graphic->SetColor(WithAlpha(color, alpha));
}

void ZelkorUtil::SetColor(engine::SpriteRenderer* renderer, engine::Color color, float alpha) {
    if (renderer != nullptr) renderer->SetColor(WithAlpha(color, alpha));
}

void ZelkorUtil::SetColor(engine::ui::Graphic* graphic, std::string_view hex, float alpha) {
    if (graphic == nullptr) return;
    engine::Color color{0, 0, 0, 1};
    // Black is set again because a failed parse may have left something else in color. Alpha given
    // in the text is replaced by the parameter either way.
    if (!engine::Color::TryParseHtmlString(hex, color)) color = engine::Color{0, 0, 0, 1};
    graphic->SetColor(WithAlpha(color, alpha));
}

void ZelkorUtil::AspectFitSize(engine::ui::Image* image, float targetX, float targetY) {
    if (image == nullptr) return;
    // Back to the picture's own size first, so that repeated calls measure the picture and not the
    // result of the last fit.
    image->SetNativeSize();
    engine::ui::RectTransform* rect = image->rectTransform();
    engine::Vector2 native = rect->sizeDelta();
    float scale = 1;
    // An empty size keeps scale 1 and avoids dividing by zero. For a 100 × 100 box, 200 × 400 has
    // ratio 0.5 < 1, so scale is 100 / 400 and the result 50 × 100; 400 × 200 gives 100 × 50.
    // Small pictures are enlarged the same way.
    if (native.x > 0 && native.y > 0) {
        // Relatively taller than the box: the height decides, else the width.
        scale = native.x / native.y < targetX / targetY ? targetY / native.y : targetX / native.x;
    }
    rect->SetSizeDelta(engine::Vector2(native.x * scale, native.y * scale));
}

void ZelkorUtil::SetSortingOrder(engine::GameObject* item, int sortingOrder) {
    if (item == nullptr) return;
    // With both components present only the group is changed.
    if (auto* group = item->GetComponent<engine::SortingGroup>()) {
        group->SetSortingOrder(sortingOrder);
    } else if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSortingOrder(sortingOrder);
    }
}

std::string ZelkorUtil::SetSortingLayer(engine::GameObject* item, const std::string& layerName) {
    if (item == nullptr) return {};
    if (auto* group = item->GetComponent<engine::SortingGroup>()) {
        // Read before the change, since the setter overwrites the name the caller may want to
        // restore.
        std::string previous = group->sortingLayerName();
        group->SetSortingLayerName(layerName);
        return previous;
    }
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) {
        std::string previous = renderer->sortingLayerName();
        renderer->SetSortingLayerName(layerName);
        return previous;
    }
    return {};
}

// Only the old layer is answered; a caller that must also restore the order has to read it with
// GetSortingLayerAndOrder beforehand.
std::string ZelkorUtil::SetSortingLayerAndOrder(engine::GameObject* item, const std::string& layerName,
                                                int sortingOrder) {
    std::string previous = SetSortingLayer(item, layerName);
    SetSortingOrder(item, sortingOrder);
    return previous;
}

// Looks in the same order as the setters, so it reads the component they write.
std::pair<std::string, int> ZelkorUtil::GetSortingLayerAndOrder(engine::GameObject* item) {
    if (item != nullptr) {
        if (auto* group = item->GetComponent<engine::SortingGroup>()) {
            return {group->sortingLayerName(), group->sortingOrder()};
        }
        if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) {
            return {renderer->sortingLayerName(), renderer->sortingOrder()};
        }
    }
    return {"Default", 0};
}

// Works from the larger of the two offsets, ignoring sign. Offsets up to 2 are left alone, so a
// second call changes nothing: the outlines are by then 2 or thinner.
void ZelkorUtil::AdjustOutline(engine::ui::Text* text) {
    if (text == nullptr) return;
    auto* outline = text->GetComponent<engine::ui::Outline>();
    if (outline == nullptr) return;
    float m = std::max(std::abs(outline->effectDistance.x), std::abs(outline->effectDistance.y));
    if (m <= 2) return;
    // A wide offset draws a gapped ring; thin rings stacked on one another fill it in.
    outline->effectDistance = engine::Vector2(2, -2);
    engine::Color color = outline->effectColor;
    // Rounded up so that a fraction still gets a ring: an offset of 4.5 leaves 2.5 beyond the
    // first outline, hence three extra outlines of 1.
    int extra = static_cast<int>(std::ceil(m - 2));
    for (int i = 0; i < extra; ++i) {
        auto* more = text->gameObject()->AddComponent<engine::ui::Outline>();
        more->effectDistance = engine::Vector2(1, -1);
        more->effectColor = color;
    }
}

}  // namespace jigsaw
