#pragma once
// A fade group: its alpha multiplies into everything drawn below it, and it can make its
// subtree ignore input (interactable) or let touches pass through it (blocksRaycasts).
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/InterfaceRole.h"

namespace engine::ui {

class CanvasGroup : public MonoBehaviour {
public:
    CanvasGroup() { AddRoleBits(InterfaceRole::kCanvasGroup); }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    /// Off: buttons, sliders and scroll views below it do not react.
    bool interactable = true;
    /// Off: ray casts pass through everything below it as if it were not there.
    bool blocksRaycasts = true;
    /// Stops the effect of groups further up.
    bool ignoreParentGroups = false;

    /// Alpha, interactability and ray-cast blocking of the groups above (and on) `node`, combined.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const Transform* node);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    float alpha_ = 1;
};

}  // namespace engine::ui
