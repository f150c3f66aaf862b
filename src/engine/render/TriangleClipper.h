#pragma once
// Cuts triangles down to a rectangle: what lies inside is kept, with colours and texture
// coordinates interpolated along the cut edges, and what lies outside is dropped. Renderers whose
// rasteriser cannot take coordinates far off the screen (SDL's software renderer overflows on them)
// draw the clipped triangles instead; the pixels on screen are the same.
#include <span>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class TriangleClipper {
public:
    /// Whether every vertex lies within [minX, maxX] x [minY, maxY] (nothing to clip).
    static bool Inside(std::span<const DeviceVertex> vertices, float minX, float minY, float maxX,
                       float maxY);

    /// Fills `outVertices` and `outIndices` with the triangles of `vertices`/`indices` cut to the
    /// rectangle (both outputs are cleared first).
    static void Clip(std::span<const DeviceVertex> vertices, std::span<const int> indices, float minX,
                     float minY, float maxX, float maxY, std::vector<DeviceVertex>& outVertices,
                     std::vector<int>& outIndices);
};

}  // namespace engine
