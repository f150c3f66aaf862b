#pragma once
// Four device vertices that make an upright rectangle (its sides along the screen's axes), named by
// corner. SDL's software renderer copies two triangles as one scaled rectangle only when the
// corners they share by index run from the top-left to the bottom-right (device y runs down); the
// other diagonal it rasterises, at about twice the cost a pixel. A quad drawn as these triangles
// is copied.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

struct UprightQuad {
    // Indices into the four vertices.
    int topLeft = 0, topRight = 1, bottomRight = 2, bottomLeft = 3;

    /// The corners, when the four vertices make an upright rectangle with some area (to within a
    /// thousandth of a pixel).
    static std::optional<UprightQuad> Of(std::span<const DeviceVertex, 4> quad);
    /// Whether the texture lies upright on the rectangle (u changes only across it, v only down,
    /// either way round): only then does the renderer's copy show it as the triangles would.
    bool TextureUpright(std::span<const DeviceVertex, 4> quad) const;
    /// Two triangles sharing the diagonal the renderer copies.
    std::array<int, 6> CopiedTriangles() const {
        return {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
    }

    /// Cuts the rectangle, showing a repeating texture whose coordinates run along its sides (u
    /// across, v down or up), into one rectangle per tile within `clip`, each with coordinates
    /// inside 0..1 and its corners on whole pixels: four vertices each (top-left, top-right,
    /// bottom-right, bottom-left) appended to `out`. Answers false, appending nothing, when the
    /// coordinates do not run along the sides, the colour is not one, or more than `maxTiles`
    /// would be needed.
    bool CutIntoTiles(std::span<const DeviceVertex, 4> quad, const PixelRect& clip, int maxTiles,
                      std::vector<DeviceVertex>& out) const;
};

}  // namespace engine
