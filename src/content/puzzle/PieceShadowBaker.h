#pragma once
// Bakes the soft shadow of a piece outline into an alpha mask once per shape, so the shadow under
// a held piece costs one textured quad per frame instead of any per-frame work.
#include <cstdint>
#include <vector>

#include "content/puzzle/PieceOutline.h"

namespace jigsaw {

struct ShadowMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;  ///< rows from the top, 0 transparent, 255 fully shadowed
    OutlinePoint min;            ///< picture-space corner under the mask's bottom-left pixel corner
    OutlinePoint max;            ///< picture-space corner under the mask's top-right pixel corner

    uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

class PieceShadowBaker {
public:
    /// The outline filled and blurred by about `blurRadius` body units; the mask leaves room for
    /// the blur on every side so its border is fully transparent.
    static ShadowMask Bake(const std::vector<OutlinePoint>& outline, int pixelsPerUnit, float blurRadius);
};

}  // namespace jigsaw
