/*
 * Serves rows and columns with one implementation, in which the two concrete classes differ only
 * in the direction they pass to the base constructor.
 */
#pragma once
// A row or a column: children stacked along one axis with spacing, sized and aligned across it.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayout.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // While these are off, a child gets a position from the group but not the size worked out for
    // its slot.
    bool childControlWidth = false;
    bool childControlHeight = false;

    void SetLayout(int axis) override;

protected:
    // Protected, so that a group is created through a row or column class, which settles the
    // direction.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

    void CalculateTotals(int axis) override;

private:
    LayoutAxis AxisSettings(int axis) const;
    std::vector<LayoutChild> ChildInputs(int axis) const;

    // Set at construction and carried along by Clone through the copy constructor; AxisSettings
    // compares it with the axis to decide whether the children stack.
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

}  // namespace engine::ui
