/*
 * Turns a tween's linear progress into eased progress. Evaluate limits the input, then hands it to
 * the caller's own function or to the chosen standard curve. Most standard curves come from
 * tweeny; the Back family is computed here, and it alone uses the overshoot.
 */
#include "engine/tween/EaseCurve.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace engine {

namespace {

// tweeny's curves interpolate between two values; between 0 and 1 they are the eased progress.
template <typename Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// tweeny fixes the Back overshoot at 1.70158, so the Back family is ours to honour any overshoot.
float InBack(float t, float s) {
    // Dips below 0 before rising: at t = 0.5 with s = 1.70158 it gives about -0.088.
    return t * t * ((s + 1) * t - s);
}

float OutBack(float t, float s) {
    const float u = t - 1;
    // InBack mirrored, 1 - InBack(1 - t), so it passes 1 before settling: about 1.088 at t = 0.5.
    return u * u * ((s + 1) * u + s) + 1;
}

float InOutBack(float t, float s) {
    // Each half covers only half the range, so the overshoot is enlarged to stay visible: 1.70158
    // becomes about 2.595, for a dip of about -0.1 at t = 0.25.
    const float s2 = s * 1.525f;
    const float u = t * 2;
    // Both halves give 0.5 at t = 0.5 whatever the overshoot, so the curve has no jump there.
    if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
    const float v = u - 2;
    return 0.5f * (v * v * ((s2 + 1) * v + s2) + 2);
}

float Standard(Ease ease, float t, float s) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            return Run(E::quadraticIn, t);
        case Ease::OutQuad:
            return Run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, t);
        case Ease::InCubic:
            return Run(E::cubicIn, t);
        case Ease::OutCubic:
            return Run(E::cubicOut, t);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, t);
        case Ease::InQuart:
            return Run(E::quarticIn, t);
        case Ease::OutQuart:
            return Run(E::quarticOut, t);
        case Ease::InOutQuart:
            return Run(E::quarticInOut, t);
        case Ease::InQuint:
            return Run(E::quinticIn, t);
        case Ease::OutQuint:
            return Run(E::quinticOut, t);
        case Ease::InOutQuint:
            return Run(E::quinticInOut, t);
        case Ease::InExpo:
            return Run(E::exponentialIn, t);
        case Ease::OutExpo:
            return Run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(E::exponentialInOut, t);
        case Ease::InCirc:
            return Run(E::circularIn, t);
        case Ease::OutCirc:
            return Run(E::circularOut, t);
        case Ease::InOutCirc:
            return Run(E::circularInOut, t);
        case Ease::InElastic:
            return Run(E::elasticIn, t);
        case Ease::OutElastic:
            return Run(E::elasticOut, t);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, t);
        case Ease::InBack:
            return InBack(t, s);
        case Ease::OutBack:
            return OutBack(t, s);
        case Ease::InOutBack:
            return InOutBack(t, s);
        case Ease::InBounce:
            return Run(E::bounceIn, t);
        case Ease::OutBounce:
            return Run(E::bounceOut, t);
        case Ease::InOutBounce:
            return Run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace

EaseCurve::EaseCurve(Ease ease, float overshoot) : ease_(ease), overshoot_(overshoot) {}

// The ease and overshoot set here are placeholders; they come into play only if `custom` is empty,
// and the curve is then linear.
EaseCurve::EaseCurve(std::function<float(float)> custom)
    : ease_(Ease::Linear), overshoot_(kDefaultOvershoot), custom_(std::move(custom)) {}

float EaseCurve::Evaluate(float t) const {
    // Progress beyond either end is held there: 1.2 is evaluated as 1. The result itself is not
    // limited, since Back and Elastic curves leave 0..1 on purpose.
    t = std::clamp(t, 0.0f, 1.0f);
    // A custom function is called at the ends as well and its answer is not pinned, so it must
    // itself return 1 at 1 if the tween is to land on its end value.
    if (custom_) return custom_(t);
    // The exponential curves only approach their ends, and the sines miss them by a rounding error;
    // pinning both ends lets a finished tween land exactly on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Standard(ease_, t, overshoot_);
}

}  // namespace engine
