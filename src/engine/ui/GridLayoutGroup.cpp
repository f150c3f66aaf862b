/*
 * Reports how much room a grid of equal cells wants and puts the children into those cells. Spec
 * gathers the settings and the present size of the rectangle, and GridPlacement does the
 * arithmetic without touching the scene. In a flexible grid the wanted height depends on the
 * present width, so the horizontal pass has to be applied before the vertical totals are worked
 * out.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

GridSpec GridLayoutGroup::Spec() const {
    GridSpec s;
    const RectTransform* self = rectTransform();
    const Vector2 size = self != nullptr ? self->rect().size() : Vector2::zero();
    s.width = size.x;
    s.height = size.y;
    s.paddingLeft = padding.left, s.paddingRight = padding.right;
    s.paddingTop = padding.top, s.paddingBottom = padding.bottom;
    s.cellWidth = cellSize.x, s.cellHeight = cellSize.y;
    s.spacingX = spacing.x, s.spacingY = spacing.y;
    s.alignX = AlignmentOnAxis(childAlignment, 0);
    s.alignY = AlignmentOnAxis(childAlignment, 1);
    s.startCorner = startCorner;
    s.startAxis = startAxis;
    s.constraint = constraint;
    s.constraintCount = constraintCount;
    return s;
}

void GridLayoutGroup::CalculateTotals(int axis) {
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == GridSpec::Constraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == GridSpec::Constraint::FixedRowCount) {
            minCells = preferredCells = ceilDiv(count, fixed);
        } else {
            // A flexible grid prefers a roughly square shape, so 10 children ask for ceil(3.16) =
            // 4 columns, while the minimum stays at one column.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        // Each cell is counted with a gap and the one gap too many is taken off: 3 cells of 100
        // with spacing 10 need 3 * 110 - 10 = 320, plus padding.
        const float unit = cellSize.x + spacing.x;
        SetTotals(0, {padding.horizontal() + unit * minCells - spacing.x,
                      padding.horizontal() + unit * preferredCells - spacing.x, 0});
        return;
    }
    // Rows follow from how many columns the present width holds.
    int rows = 1;
    if (constraint == GridSpec::Constraint::FixedColumnCount) {
        rows = ceilDiv(count, fixed);
    } else if (constraint == GridSpec::Constraint::FixedRowCount) {
        rows = fixed;
    } else {
        // The row count from CellCounts is what fits the present height, not what the children
        // need, so it is dropped. Rows come from the columns instead: 10 children in 4 columns
        // make 3 rows.
        int columns = 1, unused = 1;
        GridPlacement::CellCounts(Spec(), count, columns, unused);
        rows = ceilDiv(count, std::max(1, columns));
    }
    const float size = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(1, {size, size, 0});
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both coordinates come from one placement; each axis pass applies its own.
    const std::vector<GridCell> cells = GridPlacement::Place(Spec(), static_cast<int>(rectChildren().size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        // Children take the cell's size whatever size they ask for themselves.
        SetChildAlongAxis(*rectChildren()[i], axis, axis == 0 ? cells[i].x : cells[i].y,
                          axis == 0 ? cellSize.x : cellSize.y);
    }
}

}  // namespace engine::ui
