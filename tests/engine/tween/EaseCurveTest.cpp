/*
 * Checks easing curves at their ends, at known points between them, and where they leave the 0..1
 * range on purpose. Standard eases are picked by enum value, Back takes an overshoot as well, and
 * a custom curve wraps a function. Evaluate clamps progress for all of these, but not the result.
 */
#include "engine/tween/EaseCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Kept by hand: an ease added to the enum gets its ends checked only once it is listed here.
constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseCurve, EveryStandardEaseStartsAtZeroAndLandsExactlyOnOne) {
    for (Ease ease : kAllEases) {
        const EaseCurve curve(ease);
        // Compared exactly, because a bare formula can miss its ends: 2^(10t - 10) gives 1/1024 at
        // t = 0, and a tween would then stop just off its target.
        EXPECT_EQ(curve.Evaluate(0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(curve.Evaluate(1.0f), 1.0f) << static_cast<int>(ease);
        // Progress outside 0..1 (a rounding error, a late frame) is held at the ends.
        EXPECT_EQ(curve.Evaluate(-0.5f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(curve.Evaluate(1.5f), 1.0f) << static_cast<int>(ease);
    }
}

TEST(EaseCurve, KnownValuesInsideTheCurve) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out rows sit on either side of the middle: 2 * 0.25^2 = 0.125, and 1 - 2 * 0.25^2 =
    // 0.875. An in-bounce is the out-bounce mirrored, hence 1 - 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 1.0f - 0.765625f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseCurve(c.ease).Evaluate(c.t), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
}

// Takes the highest of 1001 samples, both ends included. The result can lie slightly below the
// true peak, and it is never less than 0.
float PeakOf(const EaseCurve& curve) {
    float peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, curve.Evaluate(i / 1000.0f));
    return peak;
}

TEST(EaseCurve, BackOvershootIsSetByTheOvershootValue) {
    // The default overshoot carries the Back ease about 10 % past its end before it settles.
    EXPECT_NEAR(PeakOf(EaseCurve(Ease::OutBack)), 1.0998f, 1e-3f);
    EXPECT_GT(PeakOf(EaseCurve(Ease::OutBack, 3.0f)), PeakOf(EaseCurve(Ease::OutBack)));
    // No overshoot at all: out-back becomes a plain cubic that never passes its end.
    EXPECT_LE(PeakOf(EaseCurve(Ease::OutBack, 0.0f)), 1.0f);
    // 1 - 0.5^3 = 0.875, the same as out-cubic.
    EXPECT_NEAR(EaseCurve(Ease::OutBack, 0.0f).Evaluate(0.5f), 0.875f, 1e-6f);
    // In-back dips below zero first, by more when the overshoot is larger.
    EXPECT_LT(EaseCurve(Ease::InBack, 3.0f).Evaluate(0.3f), EaseCurve(Ease::InBack).Evaluate(0.3f));
    // 0.3^2 * (2.70158 * 0.3 - 1.70158) is about -0.080; an overshoot of 3 gives 0.09 * (4 * 0.3 -
    // 3) = -0.162.
    EXPECT_LT(EaseCurve(Ease::InBack).Evaluate(0.3f), 0.0f);
}

TEST(EaseCurve, ElasticSwingsPastBothEnds) {
    EXPECT_GT(PeakOf(EaseCurve(Ease::OutElastic)), 1.0f);
    // Starts at 0, so only a real dip can make it negative.
    float lowest = 0;
    for (int i = 0; i <= 1000; ++i)
        lowest = std::min(lowest, EaseCurve(Ease::InElastic).Evaluate(i / 1000.0f));
    EXPECT_LT(lowest, 0.0f);
}

TEST(EaseCurve, CustomCurveIsUsedAsItIsOnClampedProgress) {
    const EaseCurve curve([](float t) { return 2 * t; });
    EXPECT_TRUE(curve.isCustom());
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    // A custom curve may end anywhere; only its input is held to 0..1.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    // Progress 3 is held to 1 and gives 2; unclamped it would give 6.
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 2.0f);
}

TEST(EaseCurve, DefaultIsOutQuad) {
    EXPECT_EQ(EaseCurve().ease(), Ease::OutQuad);
    EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.5f), 0.75f);
}

}  // namespace
}  // namespace engine
