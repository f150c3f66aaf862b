/*
 * Turns a child count and a grid's settings into cell offsets, keeping no state between calls.
 * Place gets the columns and rows from CellCounts, trims them to what the children occupy, and
 * aligns that block in the padded room. Each child's index then becomes a column and a row, which
 * are mirrored last if the grid starts from the right or the bottom.
 */
#include "engine/ui/GridPlacement.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

namespace {

int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells fit along one axis; the small epsilon keeps an exact fit from losing a cell to rounding.
int FittingCells(float size, float padding, float cell, float spacing) {
    // Without a positive step from cell to cell the division below would fail or go negative, so
    // the axis counts as unlimited.
    if (cell + spacing <= 0) return INT_MAX;
    // A row of n cells has only n - 1 gaps, so one spacing is added to the room: size 320, cell
    // 100 and spacing 10 give 330 / 110 = 3. One cell is granted even where none fits.
    return std::max(1, static_cast<int>(std::floor((size - padding + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridPlacement::CellCounts(const GridSpec& spec, int count, int& columns, int& rows) {
    const int fixed = std::max(1, spec.constraintCount);
    switch (spec.constraint) {
        case GridSpec::Constraint::FixedColumnCount:
            columns = fixed;
            rows = std::max(1, CeilDiv(count, fixed));
            break;
        case GridSpec::Constraint::FixedRowCount:
            rows = fixed;
            columns = std::max(1, CeilDiv(count, fixed));
            break;
        case GridSpec::Constraint::Flexible:
            // The two axes are measured independently of the child count, so the result may hold
            // more or fewer cells than there are children.
            columns =
                FittingCells(spec.width, spec.paddingLeft + spec.paddingRight, spec.cellWidth, spec.spacingX);
            rows = FittingCells(spec.height, spec.paddingTop + spec.paddingBottom, spec.cellHeight,
                                spec.spacingY);
            break;
    }
}

std::vector<GridCell> GridPlacement::Place(const GridSpec& spec, int count) {
    std::vector<GridCell> cells;
    if (count <= 0) return cells;
    int columns = 1, rows = 1;
    CellCounts(spec, count, columns, rows);

    const bool horizontalFirst = spec.startAxis == GridSpec::Axis::Horizontal;
    const int perMainAxis = horizontalFirst ? columns : rows;
    int usedColumns, usedRows;
    if (horizontalFirst) {
        // Alignment must see only occupied cells: 2 children in a grid 5 columns wide form a block
        // of 2 columns and 1 row. If the height fits fewer rows than the children need, the block
        // keeps the fitting number and later rows run past it.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }

    // The used block is aligned inside the padded room like a single child would be.
    const float blockWidth = usedColumns * spec.cellWidth + (usedColumns - 1) * spec.spacingX;
    const float blockHeight = usedRows * spec.cellHeight + (usedRows - 1) * spec.spacingY;
    const float startX =
        spec.paddingLeft + (spec.width - blockWidth - spec.paddingLeft - spec.paddingRight) * spec.alignX;
    const float startY =
        spec.paddingTop + (spec.height - blockHeight - spec.paddingTop - spec.paddingBottom) * spec.alignY;

    // The corner's number carries both sides: odd means right, 2 or more means bottom, so
    // LowerRight (3) is both. Renumbering the enum would break this.
    const int corner = static_cast<int>(spec.startCorner);
    const bool fromRight = corner % 2 == 1;
    const bool fromBottom = corner / 2 == 1;
    cells.reserve(count);
    for (int i = 0; i < count; ++i) {
        // With 3 columns filled row by row, index 5 lands in column 5 % 3 = 2, row 5 / 3 = 1.
        // Starting from the right with 3 used columns, its column becomes 3 - 1 - 2 = 0.
        int column = horizontalFirst ? i % perMainAxis : i / perMainAxis;
        int row = horizontalFirst ? i / perMainAxis : i % perMainAxis;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        cells.push_back({startX + (spec.cellWidth + spec.spacingX) * column,
                         startY + (spec.cellHeight + spec.spacingY) * row});
    }
    return cells;
}

}  // namespace engine::ui
