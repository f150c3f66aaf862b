#pragma once
// An on/off switch: a background that changes picture and a knob shown in one of two places.
// Pressing the switch's button flips it; every set, even to the same state, tells the listeners.
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace jigsaw {

class ToggleSlider : public engine::MonoBehaviour {
public:
    ToggleSlider() = default;

    // Set in the template.
    /// The state taken when the switch is created.
    bool defaultIsOn = false;
    /// The knob shown in the on state.
    engine::WeakRef<engine::GameObject> onHandle;
    /// The knob shown in the off state.
    engine::WeakRef<engine::GameObject> offHandle;
    /// The switch's background.
    engine::WeakRef<engine::ui::Image> bgimg;
    std::shared_ptr<engine::Sprite> onBg;
    std::shared_ptr<engine::Sprite> offBg;

    /// The camera of the canvas the switch is on, found when the switch is created (none for a
    /// canvas drawn as a screen overlay or one not yet given a camera).
    engine::WeakRef<engine::Camera> canvasCamera;

    bool IsOn() const { return isOn_; }
    /// Told the new state on every SetToggle.
    engine::Event<bool> OnValueChanged;

    /// Takes `on`, tells the listeners (also when the state is unchanged), then shows it.
    /// `animate` is accepted for callers that ask for it; the switch always jumps.
    void SetToggle(bool on, bool animate);
    /// Flips the state; what the switch's button calls.
    void Toggle();
    /// Shows the knob and the background of state `t`.
    void SetUI(bool t);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ToggleSlider(*this));
    }

protected:
    // A copy takes the template settings and state but no listeners: they belong to the original's
    // receivers.
    ToggleSlider(const ToggleSlider& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;

private:
    bool isOn_ = false;
};

}  // namespace jigsaw
