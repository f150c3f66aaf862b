/*
 * Keeps one grown bounding box per child of a layout node, in child order, so that the children
 * near an area can be searched for. Refresh has to run first: it rebuilds the boxes and picks the
 * axis they are sorted along. RangeNear then cuts the list down to a run of indices on that axis,
 * and MayBeNear tests single children within the run on both axes.
 */
#include "engine/ui/LayoutCellIndex.h"

#include <algorithm>

#include "engine/math/Matrix4x4.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutCellIndex::Refresh(const RectTransform& node) {
    // The versions stand in for comparing the children themselves; the node's address is checked
    // too, since another node could carry equal numbers.
    if (node_ == &node && childrenVersion_ == node.childrenVersion() &&
        placementVersion_ == node.childrenPlacementVersion() &&
        dimensionsVersion_ == node.dimensionsVersion())
        return;
    node_ = &node;
    childrenVersion_ = node.childrenVersion();
    placementVersion_ = node.childrenPlacementVersion();
    dimensionsVersion_ = node.dimensionsVersion();
    cells_.clear();
    cells_.reserve(static_cast<size_t>(node.childCount()));
    for (int i = 0; i < node.childCount(); ++i) {
        const Transform* child = node.GetChild(i);
        if ((child->roleBits() & InterfaceRole::kRectTransform) == 0) {
            // The entry keeps cell indices equal to child indices. Its `always` flag also makes
            // SortedAlong fail, so RangeNear then returns all children.
            cells_.push_back({0, 0, 0, 0, true});
            continue;
        }
        const Rect r = static_cast<const RectTransform*>(child)->rect();
        const Matrix4x4 local =
            Matrix4x4::TRS(child->localPosition(), child->localRotation(), child->localScale());
        const Vector3 corners[4] = {
            local.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), local.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
            local.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), local.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
        // Rotation or a negative scale can make any corner the extreme one, so all four are
        // compared.
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vector3& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        // Grown as the walk's own test grows a cell: by its size on every side.
        const float w = x1 - x0, h = y1 - y0;
        cells_.push_back({x0 - w, y0 - h, x1 + w, y1 + h, false});
    }
    sortedAxis_ = SortedAlong(0) ? 0 : SortedAlong(1) ? 1 : -1;
}

bool LayoutCellIndex::SortedAlong(int axis) const {
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].always) return false;
        if (i == 0) continue;
        const Cell& a = cells_[i - 1];
        const Cell& b = cells_[i];
        if (axis == 0 ? (b.xMin < a.xMin || b.xMax < a.xMax) : (b.yMin < a.yMin || b.yMax < a.yMax))
            return false;
    }
    return true;
}

LayoutCellIndex::Range LayoutCellIndex::RangeNear(const Rect& area) const {
    const int count = static_cast<int>(cells_.size());
    if (sortedAxis_ < 0) return {0, count};
    const bool alongX = sortedAxis_ == 0;
    const float lo = alongX ? area.xMin() : area.yMin();
    const float hi = alongX ? area.xMax() : area.yMax();
    // Both ends grow in child order: the cells ending past `lo` start a run that the first cell
    // starting at or past `hi` ends.
    const auto first = std::partition_point(
        cells_.begin(), cells_.end(), [&](const Cell& c) { return !((alongX ? c.xMax : c.yMax) > lo); });
    // Binary search is valid here only because both ends are sorted. With cells 10 wide from 0 on,
    // grown to -10..20, 0..30 and so on, an area of 35..45 gives children [2, 6).
    const auto last = std::partition_point(first, cells_.end(),
                                           [&](const Cell& c) { return (alongX ? c.xMin : c.yMin) < hi; });
    return {static_cast<int>(first - cells_.begin()), static_cast<int>(last - cells_.begin())};
}

bool LayoutCellIndex::MayBeNear(int index, const Rect& area) const {
    const Cell& c = cells_[static_cast<size_t>(index)];
    return c.always ||
           (c.xMax > area.xMin() && c.xMin < area.xMax() && c.yMax > area.yMin() && c.yMin < area.yMax());
}

}  // namespace engine::ui
