/*
 * Checks curves built from keyframes: how values between keys are computed from the keys' values
 * and tangents, and how the key list behaves when keys are added, moved or removed. Evaluation
 * relies on that list being sorted with one key per time, so the editing calls return the index
 * where a key ended up, or -1 when its time is taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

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
    // Tangents are slopes per unit of time, so they are multiplied by the segment's length: over 4
    // units with slope 1 the curve is a straight line, giving 1 at time 1. With slopes of 3 over
    // one unit, time 0.25 gives 0.421875 + 0.15625 - 0.140625 = 0.4375. An infinite tangent holds
    // the left key's value until the next key, so 0.99 still gives 1.
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.3f, 0.0f},
        {"one key", AnimationCurve({Keyframe(1, 4)}), 7.0f, 4.0f},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"ease in out: smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"before the first key holds it", AnimationCurve::Linear(1, 2, 3, 6), -5.0f, 2.0f},
        {"after the last key holds it", AnimationCurve::Linear(1, 2, 3, 6), 10.0f, 6.0f},
        {"tangents scale with the segment", AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(4, 4, 1, 0)}),
         1.0f, 1.0f},
        {"overshooting tangent", AnimationCurve({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 3, 0)}), 0.5f, 0.5f},
        {"overshooting tangent early", AnimationCurve({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 3, 0)}), 0.25f,
         0.4375f},
        {"infinite tangent steps",
         AnimationCurve({Keyframe(0, 1, 0, engine::Mathf::Infinity), Keyframe(1, 5)}), 0.99f, 1.0f},
        {"unsorted keys are sorted", AnimationCurve({Keyframe(2, 2), Keyframe(0, 0), Keyframe(1, 5)}), 1.0f,
         5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 1), 0);
    // Earlier than the existing key, so it takes index 0 and the other moves to 1.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    // The refused key changes nothing: the length stays 3 and the value stays 3.
    EXPECT_EQ(curve.AddKey(0.5f, 9), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve[1].value, 3);
    curve.RemoveKey(1);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
    // With the key of value 3 gone, the curve again runs from 0 to 1 and passes 0.5 halfway.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(AnimationCurve, AddedKeysGetSmoothTangentsBetweenNeighbours) {
    AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(2, 4);
    // Added last so that both neighbours exist. The slope is (4 - 0) / (2 - 0) = 2, whatever the
    // key's own value.
    ASSERT_EQ(curve.AddKey(1, 1), 1);
    // An inner key takes the slope between its neighbours; the end keys stay flat.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 2);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 0);
    EXPECT_FLOAT_EQ(curve[2].inTangent, 0);
    // A key given with its own tangents keeps them.
    EXPECT_EQ(curve.AddKey(Keyframe(3, 4, 7, 7)), 3);
    EXPECT_FLOAT_EQ(curve[3].inTangent, 7);
}

TEST(AnimationCurve, MoveKeyReordersAndRefusesACollision) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 10), Keyframe(2, 20)});
    // Moving the first key to time 3 puts it last, so its index becomes 2 and the others shift
    // down. Indices kept from before a move may be stale.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_FLOAT_EQ(curve[0].time, 1);
    EXPECT_FLOAT_EQ(curve[2].value, 30);
    // Time 2 belongs to another key, so the move is refused and both keys keep their values.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 99)), -1);
    EXPECT_FLOAT_EQ(curve[1].value, 20);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 25)), 1);  // same time: a new value in place
    EXPECT_FLOAT_EQ(curve[1].value, 25);
    EXPECT_THROW(curve.MoveKey(3, Keyframe(9, 9)), std::out_of_range);
    EXPECT_THROW(curve[-1], std::out_of_range);
}

TEST(AnimationCurve, DuplicateTimesKeepTheFirstAndFlatCurvesHold) {
    // Sorting must not swap the two keys at time 1: the one given first, with value 5, is kept.
    const AnimationCurve curve({Keyframe(1, 5), Keyframe(0, 0), Keyframe(1, 9)});
    EXPECT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 3);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 4.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 3) << t;
    // Both ends share time 1, leaving no length to divide by; the start value is the answer.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 7, 1, 9).Evaluate(1), 7);
}
