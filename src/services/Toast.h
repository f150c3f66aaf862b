#pragma once
// A short, calm message that fades in over the screen for a few seconds and goes again, without
// taking a single touch from what lies under it. Messages shown while one is up wait their turn.
#include <deque>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace jigsaw {

class Toast : public Core::MonoSingleton<Toast> {
public:
    /// Seconds a message stays fully shown.
    static constexpr float kShowSeconds = 4.0f;
    static constexpr float kFadeSeconds = 0.3f;

    // Scene references.
    /// Fades the whole toast; it never blocks touches.
    engine::WeakRef<engine::ui::CanvasGroup> group;
    engine::WeakRef<engine::ui::Text> label;

    /// Shows `message` now, or after the ones already waiting.
    void Show(const std::string& message);
    /// A message is up or waiting.
    bool IsShowing() const { return showing_; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new Toast(*this));
    }
    Toast() = default;

protected:
    Toast(const Toast& other);
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void ShowNext();

    std::deque<std::string> waiting_;
    std::shared_ptr<engine::Sequence> sequence_;
    bool showing_ = false;
};

}  // namespace jigsaw
