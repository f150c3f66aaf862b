/*
 * Collects the roots of layouts that need work and lays them out in one go. MarkLayoutForRebuild
 * climbs to the outermost enclosing group and queues it once; RebuildPending first lets changed
 * groups mark themselves, then runs the queue. A rebuild makes two walks per axis over the active
 * rectangles: Calculate from the leaves up, Control from the root down.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Weak references let a queued rectangle be destroyed before its turn; RebuildPending skips those
// that come back null.
std::vector<WeakRef<RectTransform>>& Pending() {
    static std::vector<WeakRef<RectTransform>> pending;
    return pending;
}

bool Live(const Component* c) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(c)) return behaviour->isActiveAndEnabled();
    return true;
}

// The rectangle among the children, by role bits: a pass walks every row of a long list.
RectTransform* AsRect(Transform* t) {
    return (t->roleBits() & InterfaceRole::kRectTransform) != 0 ? static_cast<RectTransform*>(t) : nullptr;
}

// The role bit is a cheap first filter. Plain layout elements carry it as well, so the cast still
// has to pick out the controllers.
template <typename Visit>
void ForEachController(RectTransform& rect, Visit visit) {
    for (const auto& component : rect.gameObject()->components()) {
        if ((component->roleBits() & InterfaceRole::kLayout) == 0) continue;
        if (auto* controller = dynamic_cast<ILayoutController*>(component.get());
            controller && Live(component.get())) {
            visit(*controller);
        }
    }
}

bool HasController(RectTransform& rect) {
    bool found = false;
    ForEachController(rect, [&](ILayoutController&) { found = true; });
    return found;
}

bool IsLiveGroup(const Transform* t) {
    if (t == nullptr) return false;
    const auto* group = t->gameObject()->GetComponent<LayoutGroup>();
    return group != nullptr && group->isActiveAndEnabled();
}

// Children go first because a group's totals are built from sizes its children must already have
// worked out.
void Calculate(RectTransform& rect, int axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < rect.childCount(); ++i) {
        if (RectTransform* child = AsRect(rect.GetChild(i))) Calculate(*child, axis);
    }
    ForEachController(rect, [axis](ILayoutController& c) { c.CalculateLayoutInput(axis); });
}

void Control(RectTransform& rect, int axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    // Controllers that size their own rectangle run before those that place children, so that the
    // children are laid out in the final size.
    ForEachController(rect, [axis](ILayoutController& c) {
        if (c.controlsSelf()) c.SetLayout(axis);
    });
    ForEachController(rect, [axis](ILayoutController& c) {
        if (!c.controlsSelf()) c.SetLayout(axis);
    });
    for (int i = 0; i < rect.childCount(); ++i) {
        if (RectTransform* child = AsRect(rect.GetChild(i))) Control(*child, axis);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) return;
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(*root, axis);
        Control(*root, axis);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect == nullptr) return;
    RectTransform* root = rect;
    // With live groups on A and B, where A holds B and B holds C, marking C queues A. The climb
    // stops at the first parent without a live group.
    while (IsLiveGroup(root->parent())) {
        auto* parent = dynamic_cast<RectTransform*>(root->parent());
        if (parent == nullptr) break;
        root = parent;
    }
    // Nothing would act on a rectangle that has neither a group above it nor a live controller of
    // its own.
    if (root == rect && !HasController(*rect)) return;
    auto& pending = Pending();
    if (std::find(pending.begin(), pending.end(), root) == pending.end()) pending.emplace_back(root);
}

void LayoutRebuilder::RebuildPending() {
    for (LayoutGroup* group : LayoutGroup::LiveGroups()) {
        // ChildrenChanged stores the new signature as it compares, so asking has a side effect: a
        // change is reported once.
        if (group->ChildrenChanged()) group->SetDirty();
    }
    auto& pending = Pending();
    if (pending.empty()) return;
    // A rebuild may mark further layouts (a fitter resizing a parent's child); those run next frame.
    std::vector<WeakRef<RectTransform>> roots;
    // Swapping empties the queue before the loop, so marks made during a rebuild cannot disturb
    // the list being walked.
    roots.swap(pending);
    for (const auto& root : roots) {
        if (RectTransform* rect = root.get()) ForceRebuildLayoutImmediate(rect);
    }
    // What the rebuild itself changed is already laid out.
    for (LayoutGroup* group : LayoutGroup::LiveGroups()) group->ChildrenChanged();
}

}  // namespace engine::ui
