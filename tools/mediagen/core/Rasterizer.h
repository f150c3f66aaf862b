#pragma once
// Turns a path into anti-aliased coverage over a pixel grid (exact area coverage per pixel,
// non-zero winding), limited to the path's bounding box.
#include <cstddef>
#include <vector>

#include "Path.h"

namespace mediagen {

struct Mask {
    int x0 = 0, y0 = 0, w = 0, h = 0;  ///< pixel box the coverage spans
    std::vector<float> coverage;       ///< w * h values in 0..1, row by row
    float At(int x, int y) const { return coverage[static_cast<size_t>(y - y0) * w + (x - x0)]; }
    bool empty() const { return w <= 0 || h <= 0; }
};

class Rasterizer {
public:
    /// Coverage of the path scaled by `scale` (design units to pixels), clipped to width x height,
    /// with `pad` spare pixels around it (room for a blur).
    static Mask Cover(const Path& path, float scale, int width, int height, int pad = 0);
    /// Softens a mask in place with two box passes of the given radius in pixels.
    static void Blur(Mask& mask, int radius);
};

}  // namespace mediagen
