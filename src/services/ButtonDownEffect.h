#pragma once
// The press animation of a button: while held it shrinks (or enlarges and comes to the top), it
// springs back when released or when the pointer slides off, and every click plays the click sound.
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace jigsaw {

class ButtonDownEffect : public engine::MonoBehaviour,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler,
                         public engine::ui::IPointerExitHandler,
                         public engine::ui::IPointerEnterHandler {
public:
    /// Seconds of each scale tween.
    static constexpr float TWEEN_DURATION = 0.1f;

    ButtonDownEffect() = default;

    /// Puts the effect on `button`'s object, shrinking it to `pressedScale` while held (the
    /// button's own pressed shrink is switched off so the two do not fight).
    static ButtonDownEffect* AddTo(engine::ui::Button* button, float pressedScale, bool playSound = true);

    /// The pointer went down on this button and has not come up.
    bool isDownButton = false;
    std::shared_ptr<engine::Tweener<engine::Vector3>> tweener;
    /// Kept for the scenes that set it; nothing reads it.
    bool isPlayPressSound = true;
    /// Enlarge instead of shrink while pressed.
    bool isZoomIn = false;
    /// Play the click sound on every click; read when the component is created.
    bool isPlaySound = true;
    engine::Vector3 zoomInScale{1.5f, 1.5f, 1.5f};
    engine::Vector3 zoomOutScale{0.9f, 0.9f, 0.9f};
    /// The button's rest scale, taken when the component is created.
    engine::Vector3 originalScale = engine::Vector3::one();
    /// The pressed scale, computed at each press.
    engine::Vector3 targetScale = engine::Vector3::one();
    engine::WeakRef<engine::ui::Button> selfButton;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ButtonDownEffect(*this));
    }

protected:
    // A copy is wired afresh when it wakes: the tween and the click listener belong to the original.
    ButtonDownEffect(const ButtonDownEffect& other);
    void Awake() override;
    void OnDestroy() override;

private:
    bool ButtonUsable() const;
    void KillTween();
    void TweenTo(engine::Vector3 scale);
    void Press();

    std::optional<engine::Event<>::Token> clickToken_;
};

}  // namespace jigsaw
