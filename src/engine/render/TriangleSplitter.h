#pragma once
// Splits large textured triangles into smaller ones that cover the same pixels with the same
// texture coordinates and colours. SDL's software rasteriser works out a triangle's texels from its
// fixed-point area times its texel coordinates in 32-bit integers: a triangle of a magnified
// picture that fills much of a large window wraps that product and reads far outside the texture.
// Texture coordinates and colours are linear across a triangle, so cutting it into three at its
// centre changes nothing on screen; its edges stay as they were, so its neighbours still meet it
// without a gap.
//
// Two triangles that make an upright rectangle of one colour with an upright texture rectangle,
// sharing by index the diagonal from its top-left to its bottom-right corner, are copied by that
// renderer as a scaled image rather than rasterised (with the texture turned by quarter turns or
// mirrored too): they are left whole, as is every triangle under the limit, so their shared
// corners and that fast copy stay. A pair sharing the other diagonal is rasterised.
#include <span>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class TriangleSplitter {
public:
    /// A triangle's area in pixels times the largest texel coordinate among its corners (plus one),
    /// the product that has to stay below the rasteriser's limit.
    static double Load(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, int texelsWide,
                       int texelsHigh);

    /// Whether no rasterised triangle's load is over `limit` (a triangle that is not a number is
    /// left to the rasteriser, which draws nothing of it).
    static bool Fits(std::span<const DeviceVertex> vertices, std::span<const int> indices, int texelsWide,
                     int texelsHigh, double limit);

    /// Fills `outVertices`/`outIndices` with `vertices`/`indices`, each rasterised triangle over
    /// `limit` replaced by thirds (and their thirds) until every piece fits; what is kept
    /// keeps its indices (both outputs are cleared first).
    static void Split(std::span<const DeviceVertex> vertices, std::span<const int> indices, int texelsWide,
                      int texelsHigh, double limit, std::vector<DeviceVertex>& outVertices,
                      std::vector<int>& outIndices);
};

}  // namespace engine
