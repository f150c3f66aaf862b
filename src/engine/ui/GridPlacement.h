#pragma once
// The cell rule of a grid of equal interface cells, free of any scene: which cell each child takes
// and where that cell lies from the container's top-left corner.
#include <vector>

namespace engine::ui {

struct GridSpec {
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    float width = 0;
    float height = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float cellWidth = 100, cellHeight = 100;
    float spacingX = 0, spacingY = 0;
    /// Where the surplus room goes on each axis (0 leading, 0.5 centre, 1 trailing).
    float alignX = 0, alignY = 0;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

/// A cell's offset from the container's top-left corner (x right, y down).
struct GridCell {
    float x = 0;
    float y = 0;
};

class GridPlacement {
public:
    /// Columns and rows the grid uses for `count` children.
    static void CellCounts(const GridSpec& spec, int count, int& columns, int& rows);
    /// The cell of each of `count` children, in child order.
    static std::vector<GridCell> Place(const GridSpec& spec, int count);
};

}  // namespace engine::ui
