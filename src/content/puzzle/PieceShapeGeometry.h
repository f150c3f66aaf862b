#pragma once
// The triangulated surface of one piece shape template, with the picture's texture coordinates
// and a baked bevel, in the template's own axes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/puzzle/PieceOutline.h"

namespace jigsaw {

struct ShapeVertex {
    float x = 0, y = 0;  ///< template units
    float u = 0, v = 0;
    /// Bevel light in [-1, 1]: positive on edges that face the light (upper left of the
    /// picture), negative on the far edges, 0 inside.
    float shade = 0;
};

struct PieceShapeGeometry {
    std::vector<ShapeVertex> vertices;
    std::vector<uint32_t> indices;      ///< three per triangle
    std::vector<OutlinePoint> outline;  ///< picture space, body = unit square
};

class PieceShapeBuilder {
public:
    /// Side of the body in template units. The piece set scales a template by 5.01 / (0.2 N)
    /// (less the spacing), so a body of this side covers exactly one board cell.
    static constexpr float kBodySize = 0.2f / 5.01f;
    /// Width of the bevel band, as a fraction of the body's side.
    static constexpr float kBevelWidth = 0.03f;

    /// The template of a piece type. Axes: the origin is the body's top-left corner on the
    /// picture; the body lies towards -x and -y, because the board shows the template mirrored
    /// (its right points to world -x). u runs 0 to 0.2 and v 0.8 to 1 across the body and
    /// continues linearly over the tabs.
    static PieceShapeGeometry Build(std::string_view type);

    /// Template position of a picture-space point.
    static ShapeVertex ToTemplate(OutlinePoint p);
};

}  // namespace jigsaw
