#pragma once
// A grid cell: 1-based column x and row y held as floats with whole values, row 1 at the top.

namespace jigsaw {

struct GridPosition {
    float x = 0.0f;
    float y = 0.0f;

    constexpr GridPosition() = default;
    constexpr GridPosition(float x_, float y_) : x(x_), y(y_) {}
    friend constexpr bool operator==(GridPosition a, GridPosition b) { return a.x == b.x && a.y == b.y; }
};

}  // namespace jigsaw
