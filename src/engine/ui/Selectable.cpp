/*
 * Turns pointer events, the control's own switch and the fade groups above it into one of four
 * looks. Handlers and setters change a flag and then call ApplyLook, which works the state out
 * afresh, tints the target graphic and scales the transform. The state last applied is kept in
 * shown_, and LateUpdate compares it with the current one to catch changes that no handler
 * reports.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Pointer flags, shown_ and the scale bookkeeping are left at their defaults, so a copy starts
// neither hovered nor pressed. The graphic reference still points at the source's graphic until
// OnCloned maps it.
Selectable::Selectable(const Selectable& other)
    : MonoBehaviour(other),
      transition(other.transition),
      colors(other.colors),
      pressedScale(other.pressedScale),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::OnCloned(const CloneMap& map) {
    targetGraphic_ = map.Map(targetGraphic_);
}

void Selectable::Awake() {
    if (targetGraphic_.get() == nullptr) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic being let go returns to white, or it would keep the tint of the last state.
    if (Graphic* old = targetGraphic_.get()) old->SetTint(Color::white());
    targetGraphic_ = WeakRef<Graphic>(graphic);
    ApplyLook();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Forgets a press in progress, so switching the control on again does not bring back the
    // pressed look.
    if (!interactable) isPointerDown_ = false;
    ApplyLook();
}

RectTransform* Selectable::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(transform()).interactable;
}

// The order of the tests is the priority: a control both hovered and held down is Pressed, and one
// that may not be used is Disabled whatever the pointer does.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyLook() {
    const SelectionState state = currentSelectionState();
    shown_ = state;
    if (transition == Transition::ColorTint) {
        if (Graphic* graphic = targetGraphic_.get()) {
            switch (state) {
                case SelectionState::Normal:
                    graphic->SetTint(colors.normalColor);
                    break;
                case SelectionState::Highlighted:
                    graphic->SetTint(colors.highlightedColor);
                    break;
                case SelectionState::Pressed:
                    graphic->SetTint(colors.pressedColor);
                    break;
                case SelectionState::Disabled:
                    graphic->SetTint(colors.disabledColor);
                    break;
            }
        }
    }
    if (pressedScale != 1) {
        const bool pressed = state == SelectionState::Pressed;
        // scaled_ lets the shrink happen once per press. With a rest scale of 1 and pressedScale
        // 0.9, a second ApplyLook while pressed would otherwise give 0.81 and lose the size to
        // return to.
        if (pressed && !scaled_) {
            restScale_ = transform()->localScale();
            transform()->SetLocalScale(restScale_ * pressedScale);
            scaled_ = true;
        } else if (!pressed && scaled_) {
            transform()->SetLocalScale(restScale_);
            scaled_ = false;
        }
    }
}

void Selectable::OnEnable() {
    ApplyLook();
}

void Selectable::OnDisable() {
    isPointerDown_ = false;
    isPointerInside_ = false;
    ApplyLook();
}

void Selectable::LateUpdate() {
    if (currentSelectionState() != shown_) ApplyLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    ApplyLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    ApplyLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    isPointerDown_ = true;
    ApplyLook();
}

// Unlike the press, the release is handled even when the control may not be used, so the flag
// cannot stay set.
void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    ApplyLook();
}

}  // namespace engine::ui
