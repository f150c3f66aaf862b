/*
 * Holds the settings of a grid container as plain fields that are copied into a GridSpec on each
 * pass, so a change takes effect when the next layout pass runs.
 */
#pragma once
// Children in equal cells, filling rows or columns from a chosen corner.
#include "engine/math/Vector2.h"
#include "engine/ui/GridPlacement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridSpec::Corner startCorner = GridSpec::Corner::UpperLeft;
    GridSpec::Axis startAxis = GridSpec::Axis::Horizontal;
    GridSpec::Constraint constraint = GridSpec::Constraint::Flexible;
    // Columns or rows, depending on the constraint; not used while that is Flexible, and values
    // below 1 count as 1.
    int constraintCount = 2;

    void SetLayout(int axis) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

protected:
    void CalculateTotals(int axis) override;

private:
    GridSpec Spec() const;
};

}  // namespace engine::ui
