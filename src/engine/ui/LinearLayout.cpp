/*
 * Turns the children's sizes into positions along one axis, with no state kept between calls.
 * Place and Totals both read children through EffectiveSizes, so the room a group asks for and the
 * room it hands out follow the same rules.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

namespace engine::ui {

LayoutSizes LinearLayout::EffectiveSizes(const LayoutAxis& axis, const LayoutChild& child) {
    // Without size control a child counts as rigid at its current size, though forced expansion
    // can still widen its slot.
    LayoutSizes s = axis.controlSize ? child.sizes : LayoutSizes{child.current, child.current, 0};
    if (axis.forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes LinearLayout::Totals(const LayoutAxis& axis, const std::vector<LayoutChild>& children) {
    const float padding = axis.paddingLead + axis.paddingTrail;
    LayoutSizes total{padding, padding, 0};
    for (const LayoutChild& child : children) {
        const LayoutSizes s = EffectiveSizes(axis, child);
        if (axis.stacked) {
            total.min += s.min + axis.spacing;
            total.preferred += s.preferred + axis.spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The loop adds a gap after every child, so one is taken back. Three children of 10 with
    // spacing 2 and padding 5 + 5 total 10 + 36 - 2 = 44.
    if (axis.stacked && !children.empty()) {
        total.min -= axis.spacing;
        total.preferred -= axis.spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

float LinearLayout::StartOffset(const LayoutAxis& axis, float requiredWithoutPadding) {
    const float required = requiredWithoutPadding + axis.paddingLead + axis.paddingTrail;
    // Size 100, padding 10 + 10, a block of 40 and alignment 0.5 give 10 + 40 * 0.5 = 30. A block
    // that is too large makes the difference negative and moves the start back, unless alignment
    // is 0.
    return axis.paddingLead + (axis.size - required) * axis.alignment;
}

std::vector<AxisSlot> LinearLayout::Place(const LayoutAxis& axis, const std::vector<LayoutChild>& children) {
    std::vector<AxisSlot> slots;
    slots.reserve(children.size());
    if (!axis.stacked) {
        // Across the stacking direction every child gets the inner room, within its own limits.
        const float inner = axis.size - axis.paddingLead - axis.paddingTrail;
        for (const LayoutChild& child : children) {
            const LayoutSizes s = EffectiveSizes(axis, child);
            // A flexible child may fill the inner room; a rigid one stops at its preferred size.
            // The minimum holds even when the room is smaller.
            const float room = std::clamp(inner, s.min, s.flexible > 0 ? axis.size : s.preferred);
            const float start = StartOffset(axis, room);
            if (axis.controlSize) {
                slots.push_back({start, room});
            } else {
                slots.push_back({start + (room - child.current) * axis.alignment, child.current});
            }
        }
        return slots;
    }

    const LayoutSizes total = Totals(axis, children);
    float position = axis.paddingLead;
    float flexibleShare = 0;
    const float surplus = axis.size - total.preferred;
    if (surplus > 0) {
        // Spare room either goes to the flexible children or, when none is flexible, is aligned.
        if (total.flexible == 0) {
            // Padding is taken off because StartOffset adds it again.
            position = StartOffset(axis, total.preferred - axis.paddingLead - axis.paddingTrail);
        } else {
            // A surplus of 60 over flexible sizes 1 and 2 is 20 per unit, so the children gain 20
            // and 40.
            flexibleShare = surplus / total.flexible;
        }
    }
    // Between the min and preferred totals every child shrinks by the same fraction.
    float minToPreferred = 0;
    if (total.min != total.preferred) {
        // Size 80 between totals 60 and 100 gives 0.5, so a child asking 10 to 30 gets 20. Below
        // the minimum total the clamp keeps children at their minimum and they overflow. The test
        // above avoids dividing by zero.
        minToPreferred = std::clamp((axis.size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (const LayoutChild& child : children) {
        const LayoutSizes s = EffectiveSizes(axis, child);
        const float size = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (axis.controlSize) {
            slots.push_back({position, size});
        } else {
            slots.push_back({position + (size - child.current) * axis.alignment, child.current});
        }
        // Advances by the slot's size, not the child's current one, so an aligned child never
        // shifts its neighbours.
        position += size + axis.spacing;
    }
    return slots;
}

}  // namespace engine::ui
