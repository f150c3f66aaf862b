/*
 * Works out what the fade groups on a node and its ancestors do to it together, by walking up the
 * parents and combining every enabled group on the way.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform* node) {
    Effect effect;
    for (const Transform* t = node; t != nullptr; t = t->parent()) {
        const GameObject* go = t->gameObject();
        bool stop = false;
        for (const auto& component : go->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->enabled()) continue;
            // Alphas multiply: 0.5 on a panel inside a group at 0.8 gives 0.4.
            effect.alpha *= group->alpha_;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // Only noted here, so the other groups on this object still count; the walk ends once
            // all its components are seen.
            stop = stop || group->ignoreParentGroups;
        }
        // A root canvas ends the chain: groups outside it belong to another interface.
        const Canvas* canvas = go->GetComponent<Canvas>();
        if (stop || (canvas != nullptr && canvas->isRootCanvas())) break;
    }
    return effect;
}

}  // namespace engine::ui
