#pragma once
// A grid cell: 1-based column x and row y held as floats with whole values, row 1 at the top.

namespace jigsaw {

struct GridPosition {
    float x = 0.0f;
    float y = 0.0f;

    constexpr GridPosition() = default;
    constexpr GridPosition(float x_, float y_) : x(x_), y(y_) {}
    friend constexpr bool operator==(GridPosition a, GridPosition b) { return a.x == b.x && a.y == b.y; }
    /// Side by side in a row or one above the other in a column (not diagonal, not the same cell).
    friend constexpr bool AreNeighbours(GridPosition a, GridPosition b) {
        const float dx = a.x > b.x ? a.x - b.x : b.x - a.x;
        const float dy = a.y > b.y ? a.y - b.y : b.y - a.y;
        return (dx == 0.0f && dy == 1.0f) || (dy == 0.0f && dx == 1.0f);
    }
};

}  // namespace jigsaw
