#pragma once
// The fluent settings of a tween. Each answers the tween itself with its own type, so that
// settings chain: Tweens::Move(t, to, 0.2f)->SetEase(Ease::OutBack)->OnComplete(done).
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <typename Self>
class TweenOptions : public Tween {
public:
    using Pointer = std::shared_ptr<Self>;

    /// A standard ease; the Back eases overshoot by the default amount.
    Pointer SetEase(Ease ease) { return SetEaseCurve(EaseCurve(ease)); }
    /// A standard ease; `overshoot` sets how far the Back eases go past their ends (0 = none).
    Pointer SetEase(Ease ease, float overshoot) { return SetEaseCurve(EaseCurve(ease, overshoot)); }
    /// A custom curve mapping progress 0..1 to eased progress.
    Pointer SetEase(std::function<float(float)> curve) { return SetEaseCurve(EaseCurve(std::move(curve))); }
    Pointer SetEaseCurve(EaseCurve curve) {
        ease_ = std::move(curve);
        return Me();
    }
    /// Seconds to wait before the first loop starts (and before the start value is read).
    Pointer SetDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        return Me();
    }
    /// `loops` plays in total; -1 (or any negative count) repeats without end, 0 counts as 1.
    Pointer SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        loopType_ = type;
        return Me();
    }
    /// True: driven by real (unscaled) time, unaffected by the time scale.
    Pointer SetUpdate(bool isIndependentUpdate) {
        independentUpdate_ = isIndependentUpdate;
        return Me();
    }
    /// The object this tween animates, so that killing by that object stops it.
    Pointer SetTarget(const void* target) {
        Aim(target);
        return Me();
    }
    /// False keeps the tween after it completes, so that it can be restarted.
    Pointer SetAutoKill(bool autoKill) {
        autoKill_ = autoKill;
        return Me();
    }
    /// Fires once, when the delay has passed and the tween starts.
    Pointer OnStart(Callback callback) { return Set(onStart_, std::move(callback)); }
    /// Fires after every step that changed the tween.
    Pointer OnUpdate(Callback callback) { return Set(onUpdate_, std::move(callback)); }
    /// Fires when the last loop ends (never for endless loops).
    Pointer OnComplete(Callback callback) { return Set(onComplete_, std::move(callback)); }
    /// Fires when the tween is killed, by hand or automatically after completing.
    Pointer OnKill(Callback callback) { return Set(onKill_, std::move(callback)); }

protected:
    using Tween::Tween;

    Pointer Me() { return std::static_pointer_cast<Self>(shared_from_this()); }

private:
    Pointer Set(Callback& slot, Callback callback) {
        slot = std::move(callback);
        return Me();
    }
};

}  // namespace engine
