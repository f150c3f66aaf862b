#pragma once
// Icons of the set in the asset folder, rasterised at the pixel size a screen shows them at, and
// placed on interface nodes the one way every screen shows them.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {
class Image;
class RawImage;
class RectTransform;
}  // namespace engine::ui

namespace jigsaw::content {

class IconArt {
public:
    /// The icon `file` (relative to the asset folder) as a texture of `pixels` square; none when
    /// the file is missing or unreadable.
    static std::shared_ptr<engine::Texture2D> Texture(const char* file, int pixels);
    /// The same, rasterised only when it is first drawn (empty, and logged, if the file cannot be
    /// read then): for icons that may be drawn at another size first, or not at all.
    static std::shared_ptr<engine::Texture2D> TextureWhenDrawn(const char* file, int pixels);
    /// The same as a whole-texture sprite.
    static std::shared_ptr<engine::Sprite> Sprite(const char* file, int pixels);
    /// The icon as a picture filling `node`; it lets touches through to what lies under it, and
    /// is drawn afresh whenever the size it shows at changes (so `pixels` is rasterised only if
    /// the node is drawn before its size is known).
    static engine::ui::RawImage* AddPicture(engine::ui::RectTransform* node, const char* file, int pixels);
    /// The icon as an image in `node` with its aspect kept; it lets touches through.
    static engine::ui::Image* AddImage(engine::ui::RectTransform* node, const char* file, int pixels);
};

}  // namespace jigsaw::content
