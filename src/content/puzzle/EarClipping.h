#pragma once
// Triangulates a simple polygon by ear clipping. The piece outlines are concave (blanks, necks)
// but never self-intersecting, which is all ear clipping needs.
#include <cstdint>
#include <vector>

#include "content/puzzle/PieceOutline.h"

namespace jigsaw {

class EarClipping {
public:
    /// Indices into `polygon`, three per triangle, each triangle counter-clockwise. The polygon
    /// must be simple and counter-clockwise; n points give n - 2 triangles (fewer when
    /// collinear points leave zero-area slivers out).
    static std::vector<uint32_t> Triangulate(const std::vector<OutlinePoint>& polygon);
};

}  // namespace jigsaw
