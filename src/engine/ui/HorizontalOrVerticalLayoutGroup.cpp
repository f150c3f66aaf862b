/*
 * Translates the settings and children of a row or column into the input of LinearLayout, which
 * does the arithmetic for one axis at a time, and hands the resulting slots back to the children.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

LayoutAxis HorizontalOrVerticalLayoutGroup::AxisSettings(int axis) const {
    LayoutAxis a;
    const RectTransform* self = rectTransform();
    a.size = self != nullptr ? self->rect().size()[axis] : 0;
    a.paddingLead = axis == 0 ? padding.left : padding.top;
    a.paddingTrail = axis == 0 ? padding.right : padding.bottom;
    a.spacing = spacing;
    a.alignment = AlignmentOnAxis(childAlignment, axis);
    // True on the axis the children follow one another along: axis 1 for a column, axis 0 for a
    // row. On the other axis they lie side by side.
    a.stacked = vertical_ == (axis == 1);
    a.controlSize = axis == 0 ? childControlWidth : childControlHeight;
    a.forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    return a;
}

std::vector<LayoutChild> HorizontalOrVerticalLayoutGroup::ChildInputs(int axis) const {
    std::vector<LayoutChild> inputs;
    inputs.reserve(rectChildren().size());
    for (const RectTransform* child : rectChildren()) {
        // The inputs keep the order of rectChildren, because SetLayout matches slots to children
        // by index.
        inputs.push_back({LayoutUtility::GetSizes(*child, axis), child->sizeDelta()[axis]});
    }
    return inputs;
}

void HorizontalOrVerticalLayoutGroup::CalculateTotals(int axis) {
    SetTotals(axis, LinearLayout::Totals(AxisSettings(axis), ChildInputs(axis)));
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const LayoutAxis settings = AxisSettings(axis);
    const std::vector<AxisSlot> slots = LinearLayout::Place(settings, ChildInputs(axis));
    for (size_t i = 0; i < slots.size(); ++i) {
        // When the group does not control sizes, -1 is passed in place of the slot's size, so the
        // computed size is not handed on to the child.
        SetChildAlongAxis(*rectChildren()[i], axis, slots[i].position,
                          settings.controlSize ? slots[i].size : -1.0f);
    }
}

}  // namespace engine::ui
