#pragma once
// Base of the controls a player presses: it knows whether it may be used (its own switch and the
// fade groups above it) and gives its target graphic the normal, highlighted, pressed or disabled look.
#include "engine/math/Color.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RectTransform;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public MonoBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The pressed look also shrinks the control to this scale (1 leaves the size alone).
    float pressedScale = 1;

    /// Whether it may be used now: its own switch and every fade group above it allow it.
    bool IsInteractable() const;
    RectTransform* rectTransform() const;
    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void OnCloned(const CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the look in step with fade groups switched above it.
    void LateUpdate() override;
    void ApplyLook();

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;

private:
    bool interactable_ = true;
    WeakRef<Graphic> targetGraphic_;
    SelectionState shown_ = SelectionState::Normal;
    bool scaled_ = false;
    Vector3 restScale_ = Vector3::one();
};

}  // namespace engine::ui
