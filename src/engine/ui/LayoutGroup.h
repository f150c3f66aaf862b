#pragma once
// Base of the components that place their children: it finds the children that take part,
// answers the room the group needs, and notices when a child comes, goes or changes size so
// that the layout is rebuilt before the next frame is drawn.
#include <cstdint>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/InterfaceRole.h"
#include "engine/ui/LayoutCellIndex.h"
#include "engine/ui/LayoutTypes.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public MonoBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The active children that the layout places, in child order.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    RectTransform* rectTransform() const;

    /// The totals of the last CalculateLayoutInput along each axis.
    LayoutSizes LayoutSizesAlong(int axis) const override { return totals_[axis]; }
    void CalculateLayoutInput(int axis) override;

    /// Asks for a rebuild before the next frame is drawn.
    void SetDirty();
    /// Whether a child was added, removed, switched or resized since the last look.
    bool ChildrenChanged();

    /// Every enabled group, for the per-frame check.
    static const std::vector<LayoutGroup*>& LiveGroups();

    /// Where the children lie in this group's plane, for the canvas's walk to find those a mask
    /// shows; brought up to date by whoever asks.
    LayoutCellIndex& cellIndex() { return cellIndex_; }

protected:
    LayoutGroup() { AddRoleBits(InterfaceRole::kLayoutGroup | InterfaceRole::kLayout); }
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override;
    void OnDisable() override;

    /// Fills totals along `axis`; children's sizes are already known.
    virtual void CalculateTotals(int axis) = 0;
    void SetTotals(int axis, LayoutSizes sizes) { totals_[axis] = sizes; }
    /// Places a child with its top-left anchored corner at `position` from the group's
    /// top-left corner along `axis`; a negative size keeps the child's size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1) const;

private:
    void CollectChildren();
    std::uint64_t Signature() const;

    std::vector<RectTransform*> rectChildren_;
    LayoutSizes totals_[2];
    std::uint64_t lastSignature_ = 0;
    LayoutCellIndex cellIndex_;
};

}  // namespace engine::ui
