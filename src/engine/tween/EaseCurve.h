#pragma once
// An easing curve chosen for a tween: a standard ease (with its overshoot) or a custom function.
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class EaseCurve {
public:
    /// The overshoot the Back eases use unless told otherwise (about 10 % past the end).
    static constexpr float kDefaultOvershoot = 1.70158f;

    EaseCurve(Ease ease = Ease::OutQuad, float overshoot = kDefaultOvershoot);
    /// A custom curve mapping progress 0..1 to eased progress; its values are used as they are.
    explicit EaseCurve(std::function<float(float)> custom);

    /// Eased progress at `t`; `t` is clamped to 0..1, and standard eases answer exactly 0 and 1 there.
    float Evaluate(float t) const;

    Ease ease() const { return ease_; }
    float overshoot() const { return overshoot_; }
    bool isCustom() const { return static_cast<bool>(custom_); }

private:
    Ease ease_;
    float overshoot_;
    std::function<float(float)> custom_;
};

}  // namespace engine
