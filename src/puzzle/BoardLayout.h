#pragma once
// The board's arithmetic, free of any scene: where a cell's piece sits along the board's axes, how
// a shape template is scaled to a cell, which part of the picture a piece shows, and the four
// bands around the board that loose pieces are scattered into.
#include <array>

namespace jigsaw {

/// A band of the scatter: a rectangle from (x0, y0) with signed extents (w, h).
struct ScatterBand {
    float x0 = 0, y0 = 0, w = 0, h = 0;

    /// The point at fractions f1 and f2 (each in [0, 1]) of the band's extents.
    float X(float f1) const { return x0 + f1 * w; }
    float Y(float f2) const { return y0 + f2 * h; }
};

/// Amounts along the board node's right (r) and up (u) directions.
struct BoardAxes {
    float r = 0, u = 0;
};

/// Where the board goes on screen: its side and the world y of its centre.
struct BoardPlacement {
    float side = 0, centreY = 0;
};

struct TextureMapping {
    float scaleU = 1, scaleV = 1, offsetU = 0, offsetV = 0;
};

class BoardLayout {
public:
    /// Where the piece of cell (x, y) has its origin, relative to the board node's position, for a
    /// board of scale (w, h) cut n x n with `spacing` free between pieces. Column 1 is at the +r
    /// edge, row 1 at the +u edge; the origin is the cell's corner moved in by half the spacing.
    static BoardAxes CellOrigin(float x, float y, float n, float w, float h, float spacing);

    /// Local scale of a piece: the template's body (0.2 / 5.01 units) becomes one cell less the
    /// spacing. `sx`, `sy`, `sz` are the piece set node's scale.
    static std::array<float, 3> PieceScale(float n, float sx, float sy, float sz, float spacing);

    /// Picture area of cell (x, y): templates map their body onto u 0..0.2, v 0.8..1.
    static TextureMapping PictureMapping(float x, float y, float n);

    /// The bands above (0), right of (1), below (2) and left of (3) the board centred at
    /// (px, py) with scale (w, h) and n cells a side, in world x and y.
    static std::array<ScatterBand, 4> ScatterBands(float px, float py, float w, float h, float n);

    /// How far from the centre of a square board of side 1 cut n x n its scattered pieces can
    /// reach, tabs included, in x or y: every loose piece lies within this times the side.
    static float ScatterReach(float n);

    /// The largest square board, at most `maxSize` and at least `minSize` a side, whose board and
    /// scatter bands fit between world x -halfWidth and halfWidth and world y bottom and top.
    static BoardPlacement FitBoard(float n, float halfWidth, float top, float bottom, float maxSize,
                                   float minSize);
};

}  // namespace jigsaw
