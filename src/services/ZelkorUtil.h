#pragma once
// Class-wide helpers the screens share: text encodings, colour and transparency setters for the
// kinds of drawable, an aspect-fit sizer, draw-order helpers, list helpers and an outline thickener.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Renderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine
namespace engine::ui {
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

namespace jigsaw {

class ZelkorUtil {
public:
    /// Standard padded Base64 of the text's bytes.
    static std::string Base64Encode(std::string_view plainText);
    /// The decoded text; throws std::invalid_argument when `b64` is not valid Base64.
    static std::string Base64Decode(std::string_view b64);
    /// MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);

    /// The packaged picture at `path` (relative to the asset folder) as a sprite of the whole
    /// texture, pivot in the middle, 100 pixels per unit; without `hasAlpha` every pixel is made
    /// opaque. nullptr (with a warning) when the file is missing or not a picture.
    static std::shared_ptr<engine::Sprite> LoadTexture2DToSprite(const std::string& path, bool hasAlpha);

    /// Keeps the colour and sets its alpha; an absent target is ignored.
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    /// For an image, a raw image or a text.
    static void SetAlpha(engine::ui::Graphic* graphic, float alpha);
    /// The alpha of the object's fade group (none: ignored).
    static void SetAlpha(engine::GameObject* canvasGroup, float alpha);
    /// The colour with its alpha replaced by `alpha`; an absent target is ignored.
    static void SetColor(engine::ui::Graphic* graphic, engine::Color color, float alpha);
    static void SetColor(engine::SpriteRenderer* renderer, engine::Color color, float alpha);
    /// An HTML colour ("#rrggbb" and the parser's other forms) with alpha `alpha`; text that
    /// does not parse gives black.
    static void SetColor(engine::ui::Graphic* graphic, std::string_view hex, float alpha);

    /// Sizes the image to fit its picture inside targetX × targetY with its aspect ratio kept.
    static void AspectFitSize(engine::ui::Image* image, float targetX, float targetY);

    /// Draw order on the item's sorting group, else its sprite renderer; absent item: ignored.
    static void SetSortingOrder(engine::GameObject* item, int sortingOrder);
    /// Answers the previous layer name, or "" when the item is absent or has neither target.
    static std::string SetSortingLayer(engine::GameObject* item, const std::string& layerName);
    static std::string SetSortingLayerAndOrder(engine::GameObject* item, const std::string& layerName,
                                               int sortingOrder);
    /// Layer name and order, or ("Default", 0) when the item is absent or has neither target.
    static std::pair<std::string, int> GetSortingLayerAndOrder(engine::GameObject* item);

    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    /// Each element copied by its own Clone().
    template <typename T>
    static std::vector<T> DeepClone(const std::vector<T>& list) {
        std::vector<T> copy;
        copy.reserve(list.size());
        for (const T& item : list) copy.push_back(item.Clone());
        return copy;
    }
    template <typename T>
    static void AddNoContains(std::vector<T>& list, const T& t) {
        if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
    }
    /// Removes the first `t`; false when there was none.
    template <typename T>
    static bool RemoveContains(std::vector<T>& list, const T& t) {
        auto it = std::find(list.begin(), list.end(), t);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }

    static bool IsEditor() { return false; }
    static bool IsIphoneXDevice() { return false; }

    /// Draws a thick outline of the text as several thin ones (see the source).
    static void AdjustOutline(engine::ui::Text* text);
};

}  // namespace jigsaw
