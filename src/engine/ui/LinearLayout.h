#pragma once
// The placement rule of a row or a column of interface rectangles, worked out one axis at a time
// so that it can be checked without any scene: the layout groups feed it their children's sizes.
#include <vector>

namespace engine::ui {

/// How much room one child asks for along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Where a child goes along one axis: offset from the container's leading edge (left or top)
/// and its size there.
struct AxisSlot {
    float position = 0;
    float size = 0;
};

/// One axis of a container: its size, the padding at both ends, the gap between neighbours and
/// where leftover room goes (0 = leading edge, 0.5 = centre, 1 = trailing edge).
struct LayoutAxis {
    float size = 0;
    float paddingLead = 0;
    float paddingTrail = 0;
    float spacing = 0;
    float alignment = 0;
    /// The children are stacked along this axis (true) or stand side by side across it.
    bool stacked = true;
    /// The group sets the children's sizes; otherwise each keeps `current` and is aligned in its slot.
    bool controlSize = false;
    /// Every child takes a share of the surplus room (flexible at least 1).
    bool forceExpand = false;
};

/// One child's input: what it asks for, and its present size (used when the group does not set sizes).
struct LayoutChild {
    LayoutSizes sizes;
    float current = 0;
};

class LinearLayout {
public:
    /// The sizes a child counts with on this axis after the group's control and expansion rules.
    static LayoutSizes EffectiveSizes(const LayoutAxis& axis, const LayoutChild& child);
    /// The total min, preferred and flexible size of the group on this axis, padding included.
    static LayoutSizes Totals(const LayoutAxis& axis, const std::vector<LayoutChild>& children);
    /// The slot of every child, in child order.
    static std::vector<AxisSlot> Place(const LayoutAxis& axis, const std::vector<LayoutChild>& children);
    /// Offset of a block of the given size (without padding) once the surplus room is aligned.
    static float StartOffset(const LayoutAxis& axis, float requiredWithoutPadding);
};

}  // namespace engine::ui
