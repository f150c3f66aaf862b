#pragma once
// Plane geometry that the piece shape tests measure outlines and triangles with.
#include <vector>

#include "content/puzzle/PieceOutline.h"

namespace jigsaw::testing_geometry {

/// The nine cell types a grid produces, corners and edges around the centre.
inline const char* const kTypes[] = {"TL", "T", "TR", "L", "C", "R", "BL", "B", "BR"};

/// Twice the signed area of triangle abc: positive when a, b, c turn anticlockwise.
inline double Cross(OutlinePoint a, OutlinePoint b, OutlinePoint c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

/// The signed area of a closed polygon (shoelace): positive when it winds anticlockwise.
inline double SignedArea(const std::vector<OutlinePoint>& poly) {
    double sum = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const OutlinePoint& a = poly[i];
        const OutlinePoint& b = poly[(i + 1) % poly.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum / 2;
}

}  // namespace jigsaw::testing_geometry
