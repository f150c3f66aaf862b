#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
std::vector<LayoutGroup*>& Live() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}
}  // namespace

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : MonoBehaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}

const std::vector<LayoutGroup*>& LayoutGroup::LiveGroups() {
    return Live();
}

RectTransform* LayoutGroup::rectTransform() const {
    Transform* t = transform();
    return (t->roleBits() & InterfaceRole::kRectTransform) != 0 ? static_cast<RectTransform*>(t) : nullptr;
}

void LayoutGroup::OnEnable() {
    Live().push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Whoever sized itself from this group must be laid out again without it.
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    const Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        Transform* t = self->GetChild(i);
        if ((t->roleBits() & InterfaceRole::kRectTransform) == 0) continue;
        auto* child = static_cast<RectTransform*>(t);
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(*child)) continue;
        rectChildren_.push_back(child);
    }
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    // The children are collected once per pass, on the first axis.
    if (axis == 0) CollectChildren();
    CalculateTotals(axis);
}

std::uint64_t LayoutGroup::Signature() const {
    // What the layout depends on: which children take part and their dimensions, as versions
    // bumped on every change of them, so that the per-frame check does not walk the children.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    const Transform* self = transform();
    mix(static_cast<std::uint64_t>(self->GetInstanceID()));
    mix(self->childrenVersion());
    if (const RectTransform* rect = rectTransform()) {
        mix(rect->dimensionsVersion());
        mix(rect->childrenDimensionsVersion());
    }
    return h;
}

bool LayoutGroup::ChildrenChanged() {
    const std::uint64_t signature = Signature();
    if (signature == lastSignature_) return false;
    lastSignature_ = signature;
    return true;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    // Children of a group are anchored at its top-left corner, whatever they had before.
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    anchorMax[axis] = anchorMin[axis];
    if (!(anchorMin == child.anchorMin()) || !(anchorMax == child.anchorMax()))
        child.SetAnchors(anchorMin, anchorMax);
    if (size >= 0) {
        Vector2 delta = child.sizeDelta();
        delta[axis] = size;
        child.SetSizeDelta(delta);
    } else {
        size = child.sizeDelta()[axis];
    }
    Vector2 anchored = child.anchoredPosition();
    const float pivot = child.pivot()[axis];
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1 - pivot);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine::ui
