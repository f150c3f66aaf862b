/*
 * Holds an on/off state and shows it with two knobs and a background sprite. Awake and Toggle both
 * go through SetToggle, which stores, notifies and draws in that order.
 */
#include "dialogs/ToggleSlider.h"

#include "dialogs/Utilities.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace jigsaw {

ToggleSlider::ToggleSlider(const ToggleSlider& other)
    : MonoBehaviour(other),
      defaultIsOn(other.defaultIsOn),
      onHandle(other.onHandle),
      offHandle(other.offHandle),
      bgimg(other.bgimg),
      onBg(other.onBg),
      offBg(other.offBg),
      canvasCamera(other.canvasCamera),
      isOn_(other.isOn_) {}

void ToggleSlider::OnCloned(const engine::CloneMap& map) {
    // The sprites are shared assets that need no mapping, and Awake looks the camera up again.
    onHandle = map.Map(onHandle);
    offHandle = map.Map(offHandle);
    bgimg = map.Map(bgimg);
}

void ToggleSlider::Awake() {
    canvasCamera = Utilities::GetCanvasCamera(transform());
    // Replaces the state copied from the template and also notifies listeners added before Awake.
    SetToggle(defaultIsOn, false);
    SetUI(IsOn());
}

void ToggleSlider::SetToggle(bool on, bool /*animate*/) {
    isOn_ = on;
    // The state is already stored, so a listener calling IsOn() reads the new value.
    OnValueChanged.Invoke(on);
    SetUI(on);
}

void ToggleSlider::Toggle() {
    SetToggle(!IsOn(), false);
}

void ToggleSlider::SetUI(bool t) {
    if (engine::GameObject* knob = onHandle.get()) knob->SetActive(t);
    if (engine::GameObject* knob = offHandle.get()) knob->SetActive(!t);
    if (engine::ui::Image* bg = bgimg.get()) bg->SetSprite(t ? onBg : offBg);
}

}  // namespace jigsaw
