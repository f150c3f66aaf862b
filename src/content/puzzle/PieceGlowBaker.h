#pragma once
// Bakes the outline glow of a piece shape once: a strong golden line along the edge inside a soft
// warm halo that spreads out over the neighbours, so that the glow reads on light and dark
// pictures and tables alike.
#include <vector>

#include "content/puzzle/PieceOutline.h"
#include "engine/render/Image.h"

namespace jigsaw {

struct GlowMask {
    engine::Image image;  ///< straight alpha, laid out as ShadowMask's rows
    OutlinePoint min;     ///< picture-space corner under the image's bottom-left pixel corner
    OutlinePoint max;     ///< picture-space corner under the image's top-right pixel corner
};

class PieceGlowBaker {
public:
    /// Colour of the line along the edge and of the halo around it.
    static constexpr engine::Color32 kLine{255, 190, 40, 255};
    static constexpr engine::Color32 kHalo{255, 228, 140, 255};

    /// The glow of the outline: the line about `width` body units wide, the halo about three times.
    static GlowMask Bake(const std::vector<OutlinePoint>& outline, int pixelsPerUnit, float width);
};

}  // namespace jigsaw
