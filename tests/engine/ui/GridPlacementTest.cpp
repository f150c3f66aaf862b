/*
 * Checks GridPlacement::Place against a table of grids and the cell positions expected from them.
 * Small helpers each take a spec by value and hand back a changed copy, so a case nests them to
 * set only what it needs. One parameterised test then runs the rows, comparing positions measured
 * from the top left with y downwards.
 */
#include "engine/ui/GridPlacement.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
struct GridCase {
    const char* name;
    GridSpec spec;
    int count;
    std::vector<GridCell> expected;
};

GridSpec Spec(float w, float h) {
    GridSpec s;
    s.width = w;
    s.height = h;
    s.cellWidth = 100;
    s.cellHeight = 50;
    return s;
}

GridSpec WithPadding(GridSpec s, float l, float r, float t, float b, float sx, float sy) {
    s.paddingLeft = l, s.paddingRight = r, s.paddingTop = t, s.paddingBottom = b;
    s.spacingX = sx, s.spacingY = sy;
    return s;
}

GridSpec Columns(GridSpec s, int n) {
    s.constraint = GridSpec::Constraint::FixedColumnCount;
    s.constraintCount = n;
    return s;
}

// The corner changes the filling order, not the origin: from the lower right of a 200 x 100 room
// the first cell is at {100, 50}, and the third starts the row above at {100, 0}.
GridSpec From(GridSpec s, GridSpec::Corner c, GridSpec::Axis a) {
    s.startCorner = c;
    s.startAxis = a;
    return s;
}

GridSpec Aligned(GridSpec s, float x, float y) {
    s.alignX = x, s.alignY = y;
    return s;
}

class GridPlaces : public testing::TestWithParam<GridCase> {};

TEST_P(GridPlaces, CellsLandWhereExpected) {
    const GridCase& c = GetParam();
    const std::vector<GridCell> cells = GridPlacement::Place(c.spec, c.count);
    // Stops here on a mismatch, since the loop would otherwise index past the end of the expected
    // cells.
    ASSERT_EQ(cells.size(), c.expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_NEAR(cells[i].x, c.expected[i].x, 1e-3f) << "cell " << i;
        EXPECT_NEAR(cells[i].y, c.expected[i].y, 1e-3f) << "cell " << i;
    }
}

using C = GridSpec::Corner;
using A = GridSpec::Axis;

// In VerticalFirst a height of 100 holds two 50-high cells, so the third opens a new column at x =
// 100.
INSTANTIATE_TEST_SUITE_P(
    Table, GridPlaces,
    testing::Values(
        // 320 wide with 10 padding each side and 10 spacing fits exactly 2 cells of 100 + 10 + ...: 2.
        GridCase{"FlexibleWrapsRows",
                 WithPadding(Spec(320, 500), 10, 10, 5, 0, 10, 20),
                 3,
                 {{10, 5}, {120, 5}, {10, 75}}},
        // An exact fit of three cells must not lose one to rounding.
        GridCase{"ExactFit", Spec(300, 100), 3, {{0, 0}, {100, 0}, {200, 0}}},
        GridCase{"FixedColumns", Columns(Spec(1000, 1000), 2), 4, {{0, 0}, {100, 0}, {0, 50}, {100, 50}}},
        GridCase{"FromLowerRight",
                 From(Columns(Spec(200, 100), 2), C::LowerRight, A::Horizontal),
                 3,
                 {{100, 50}, {0, 50}, {100, 0}}},
        GridCase{"VerticalFirst",
                 From(Spec(1000, 100), C::UpperLeft, A::Vertical),
                 3,
                 {{0, 0}, {0, 50}, {100, 0}}},
        // The used block (two cells) is centred in the room, not the whole capacity of the row.
        GridCase{"CentredBlock", Aligned(Spec(500, 200), 0.5f, 0.5f), 2, {{150, 75}, {250, 75}}},
        GridCase{"Empty", Spec(500, 200), 0, {}}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui
