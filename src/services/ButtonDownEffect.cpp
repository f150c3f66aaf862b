/*
 * Scales a button while it is pressed and plays its click sound. Awake records the rest scale and
 * the button, and the pointer handlers then replace one running tween with another between that
 * rest scale and the pressed one. isDownButton carries the press across exit and enter, so sliding
 * back onto the button presses it again. A handler does nothing while the button is gone or not
 * interactable.
 */
#include "services/ButtonDownEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShortcutTweens.h"
#include "services/SoundHelper.h"

namespace jigsaw {

// The fields are listed by hand: isDownButton, tweener, selfButton and clickToken_ are left at
// their defaults, and a new setting has to be added here or copies will lose it.
ButtonDownEffect::ButtonDownEffect(const ButtonDownEffect& other)
    : MonoBehaviour(other),
      isPlayPressSound(other.isPlayPressSound),
      isZoomIn(other.isZoomIn),
      isPlaySound(other.isPlaySound),
      zoomInScale(other.zoomInScale),
      zoomOutScale(other.zoomOutScale),
      originalScale(other.originalScale),
      targetScale(other.targetScale) {}

ButtonDownEffect* ButtonDownEffect::AddTo(engine::ui::Button* button, float pressedScale, bool playSound) {
    button->pressedScale = 1;
    // Held, so that the values are in place when the effect wakes and reads them.
    engine::Lifecycle::Hold hold;
    auto* effect = button->gameObject()->AddComponent<ButtonDownEffect>();
    effect->zoomOutScale = engine::Vector3(pressedScale, pressedScale, pressedScale);
    effect->isPlaySound = playSound;
    return effect;
}

void ButtonDownEffect::Awake() {
    // Each later scale is derived from this value, so it has to be read before the first press
    // changes the transform.
    originalScale = transform()->localScale();
    selfButton = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = selfButton.get(); button != nullptr && isPlaySound) {
        clickToken_ = button->onClick.Add([] { SoundHelper::Button(); });
    }
}

void ButtonDownEffect::OnDestroy() {
    KillTween();
    // Only our own listener goes: the button may outlive this effect and keep its real handlers.
    if (engine::ui::Button* button = selfButton.get(); button != nullptr && clickToken_) {
        button->onClick.Remove(*clickToken_);
    }
    clickToken_.reset();
}

bool ButtonDownEffect::ButtonUsable() const {
    engine::ui::Button* button = selfButton.get();
    return button != nullptr && button->IsInteractable();
}

// Called before each new tween: TweenTo overwrites the handle, and an older tween still running
// would compete for the same scale.
void ButtonDownEffect::KillTween() {
    if (tweener) tweener->Kill();
    tweener.reset();
}

void ButtonDownEffect::TweenTo(engine::Vector3 scale) {
    // Real time: buttons must still answer while the game is paused (time scale 0).
    tweener = engine::ShortcutTweens::Scale(transform(), scale, TWEEN_DURATION)->SetUpdate(true);
}

void ButtonDownEffect::Press() {
    const engine::Vector3& factor = isZoomIn ? zoomInScale : zoomOutScale;
    // Built from the rest scale rather than the current one, so quick repeated presses don't
    // compound: a rest scale of 2 with factor 0.9 gives 1.8 each time.
    targetScale =
        engine::Vector3(factor.x * originalScale.x, factor.y * originalScale.y, factor.z * originalScale.z);
    TweenTo(targetScale);
    // An enlarged button would be hidden under its later siblings.
    if (isZoomIn) transform()->SetAsLastSibling();
}

void ButtonDownEffect::OnPointerDown(engine::ui::PointerEventData&) {
    if (!ButtonUsable()) return;
    KillTween();
    isDownButton = true;
    Press();
}

void ButtonDownEffect::OnPointerUp(engine::ui::PointerEventData&) {
    if (!ButtonUsable()) return;
    KillTween();
    // Cleared so that a later hover doesn't count as a press in OnPointerEnter.
    isDownButton = false;
    TweenTo(originalScale);
}

void ButtonDownEffect::OnPointerExit(engine::ui::PointerEventData&) {
    // isDownButton stays set here, which is what lets OnPointerEnter resume the press.
    if (!ButtonUsable() || !isDownButton) return;
    KillTween();
    TweenTo(originalScale);
}

void ButtonDownEffect::OnPointerEnter(engine::ui::PointerEventData&) {
    if (!ButtonUsable() || !isDownButton) return;
    KillTween();
    Press();
}

}  // namespace jigsaw
