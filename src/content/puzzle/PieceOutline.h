#pragma once
// The outline of a jigsaw piece: a square body whose four edges are flat, carry a knobbed tab or
// a matching blank. Works in "picture space": the body is the unit square, x to the right of the
// picture, y up, so the outline can be reasoned about independently of the board's orientation.
#include <string_view>
#include <vector>

namespace jigsaw {

struct OutlinePoint {
    float x = 0;
    float y = 0;
};

enum class EdgeKind { Flat, Tab, Blank };

/// The four edges of one piece, as seen on the picture.
struct PieceEdges {
    EdgeKind top = EdgeKind::Flat;
    EdgeKind right = EdgeKind::Flat;
    EdgeKind bottom = EdgeKind::Flat;
    EdgeKind left = EdgeKind::Flat;
};

class PieceOutline {
public:
    /// Knob proportions, in units of the edge length.
    static constexpr float kHeadRadius = 0.11f;
    static constexpr float kHeadCentre = 0.14f;  ///< height of the head's centre above the edge
    static constexpr float kFilletRadius = 0.05f;

    /// Edges of a piece type ("TL", "T", ..., "BR"). Every right and top edge inside the grid
    /// carries a tab and every left and bottom edge a blank, so any two neighbours interlock
    /// whatever the grid size.
    static PieceEdges EdgesForType(std::string_view type);

    /// One edge from t = 0 to t = 1 as (t, n) pairs, n pointing out of the piece. A blank is
    /// the tab walked backwards and mirrored, so that it is exactly the neighbour's tab.
    static std::vector<OutlinePoint> EdgeProfile(EdgeKind kind);

    /// The closed outline, counter-clockwise, starting at the body's bottom-left corner; the
    /// last point is not repeated.
    static std::vector<OutlinePoint> Build(const PieceEdges& edges);
};

}  // namespace jigsaw
