#pragma once
// Icons of the set in the asset folder, rasterised at the pixel size a screen shows them at.
#include <memory>

#include "engine/render/Sprite.h"

namespace jigsaw::content {

class IconArt {
public:
    /// The icon `file` (relative to the asset folder) as a whole-texture sprite of `pixels`
    /// square; none when the file is missing or unreadable.
    static std::shared_ptr<engine::Sprite> Sprite(const char* file, int pixels);
};

}  // namespace jigsaw::content
