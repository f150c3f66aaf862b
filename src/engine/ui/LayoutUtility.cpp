/*
 * Settles which of several components on one object decides its layout sizes. GetSizes runs the
 * three sizes through Consider separately, so the minimum may come from one component and the
 * preferred size from another.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

struct Pick {
    float value = 0;
    int priority = -1000000;
};

void Consider(Pick& pick, float value, int priority) {
    // A negative value means no opinion and leaves the choice to others. Otherwise the higher
    // priority wins, and the larger value on a tie: 50 at priority 1 beats 80 at priority 0.
    if (value < 0) return;
    if (priority > pick.priority || (priority == pick.priority && value > pick.value)) {
        pick.value = value;
        pick.priority = priority;
    }
}

// Only the enabled flag counts here, not whether the object is active in the hierarchy.
bool Answers(const Component* c) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(c)) return behaviour->enabled();
    return true;
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min, preferred, flexible;
    for (const auto& component : rect.gameObject()->components()) {
        if ((component->roleBits() & InterfaceRole::kLayout) == 0) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr || !Answers(component.get())) continue;
        const LayoutSizes sizes = element->LayoutSizesAlong(axis);
        const int priority = element->layoutPriority();
        Consider(min, sizes.min, priority);
        Consider(preferred, sizes.preferred, priority);
        Consider(flexible, sizes.flexible, priority);
    }
    // A minimum of 60 with a preferred size of 40 is answered as 60 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    // The first layout element, as GetComponent finds it, looked for among the components that
    // take part in layouts only: every child of a group is asked on every pass.
    for (const auto& component : rect.gameObject()->components()) {
        if ((component->roleBits() & InterfaceRole::kLayout) == 0) continue;
        // The first layout element decides alone: if it is disabled the answer is false, and later
        // ones are not asked.
        if (const auto* element = dynamic_cast<const LayoutElement*>(component.get()))
            return element->enabled() && element->ignoreLayout;
    }
    return false;
}

}  // namespace engine::ui
