#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegments) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time, value;
    };
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.3f, 0.0f},
        {"one key", AnimationCurve({Keyframe(1, 4)}), 7.0f, 4.0f},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"ease in out: smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"before the first key holds it", AnimationCurve::Linear(1, 2, 3, 6), -5.0f, 2.0f},
        {"after the last key holds it", AnimationCurve::Linear(1, 2, 3, 6), 10.0f, 6.0f},
        {"tangents scale with the segment", AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(4, 4, 1, 0)}), 1.0f,
         1.0f},
        {"overshooting tangent", AnimationCurve({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 3, 0)}), 0.5f, 0.5f},
        {"overshooting tangent early", AnimationCurve({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 3, 0)}), 0.25f,
         0.4375f},
        {"infinite tangent steps", AnimationCurve({Keyframe(0, 1, 0, engine::Mathf::Infinity), Keyframe(1, 5)}),
         0.99f, 1.0f},
        {"unsorted keys are sorted", AnimationCurve({Keyframe(2, 2), Keyframe(0, 0), Keyframe(1, 5)}), 1.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 1), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve[1].value, 3);
    curve.RemoveKey(1);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
}
