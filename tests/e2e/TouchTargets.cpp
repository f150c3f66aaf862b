/*
 * Walks a scene tree depth first and gathers the nodes a finger can use. The clip rectangle starts
 * as the window and narrows at each mask on the way down; it is passed by value, so a mask cuts
 * its own subtree and not its siblings. A target keeps its full rectangle beside the clipped one,
 * so a node scrolled out of view is still listed, with an empty visible part.
 */
#include "TouchTargets.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace e2e {

using engine::GameObject;
using engine::Rect;

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Spans 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10; the clamp turns the width of -10 into
    // 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsTappable(const GameObject& node) {
    bool takes = false;
    for (const auto& component : node.components()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
        if (dynamic_cast<const engine::ui::ScrollRect*>(behaviour) != nullptr) continue;
        // A control that is not interactable settles the answer at once, even if an earlier
        // component has already set takes.
        if (const auto* control = dynamic_cast<const engine::ui::Selectable*>(behaviour))
            if (!control->IsInteractable()) return false;
        takes = takes || dynamic_cast<const engine::ui::IPointerClickHandler*>(behaviour) != nullptr ||
                dynamic_cast<const engine::ui::IPointerDownHandler*>(behaviour) != nullptr ||
                dynamic_cast<const engine::ui::IPointerUpHandler*>(behaviour) != nullptr ||
                dynamic_cast<const engine::ui::IBeginDragHandler*>(behaviour) != nullptr;
    }
    return takes;
}

namespace {

void Collect(GameObject& node, const std::string& path, Rect clip, std::vector<TouchTarget>& out) {
    if (!node.activeSelf()) return;
    // A node without a screen rectangle neither clips nor becomes a target, but its children are
    // still visited.
    if (const auto rect = engine::ui::UiTree::ScreenRect(node)) {
        if (node.GetComponent<engine::ui::RectMask2D>() != nullptr) clip = Intersect(clip, *rect);
        if (IsTappable(node)) out.push_back({&node, path, *rect, Intersect(*rect, clip)});
    }
    for (int i = 0; i < node.transform()->childCount(); ++i) {
        GameObject* child = node.transform()->GetChild(i)->gameObject();
        Collect(*child, path + "/" + child->name(), clip, out);
    }
}

}  // namespace

std::vector<TouchTarget> TouchTargetsIn(GameObject& root, const std::string& path, const Rect& window) {
    std::vector<TouchTarget> targets;
    Collect(root, path, window, targets);
    return targets;
}

}  // namespace e2e
