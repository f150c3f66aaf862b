/*
 * Covers the two, three and four component vectors: products, angles, interpolation, projection,
 * conversions and element access. Expected values are small enough to check by hand, often built
 * on 3-4-5 triangles. Vector comparisons go through the types' own equality, which forgives
 * rounding, and one test pins how much. Zero vectors and bad indices are tried too, as neither may
 * give NaN or stray memory access.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, CrossFollowsTheAxes) {
    // With x right, y up and z away, right x up is forward, and the order matters.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    // Swapping the operands negates the result, so the order decides which way a computed normal
    // faces.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector3, AnglesAreInDegreesAndSignedByAxis) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutZ;
    };
    // The plain angle has no sign; the signed one depends on the turn about the given axis.
    // Exactly opposite vectors have a zero cross product and so no natural sign, and they count as
    // +180. Lengths play no part: (2,0,0) to (5,5,0) is 45.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90, 90},
        {{0, 1, 0}, {1, 0, 0}, 90, -90},
        {{1, 0, 0}, {-1, 0, 0}, 180, 180},
        {{2, 0, 0}, {5, 5, 0}, 45, 45},
        {{1, 0, 0}, {1, 0, 0}, 0, 0},
        {{0, 0, 0}, {1, 0, 0}, 0, 0},  // no direction: no angle, and no NaN
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " " << c.to;
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::forward()), c.signedAboutZ, 1e-3f)
            << c.from << " " << c.to;
    }
    // In two dimensions a clockwise turn is negative, matching the three-dimensional result about
    // forward.
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle({1, 1}, {-1, -1}), 180.0f, 1e-3f);
}

TEST(Vector3, NormalizedKeepsDirectionAndLeavesTinyVectorsZero) {
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).sqrMagnitude(), 25);
    // A length of 1e-7 counts as zero: the result is the zero vector, not a unit one, so callers
    // cannot assume length 1 for tiny input.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
    Vector2 v{3, 4};
    // This form changes the vector in place, while normalized() returns the result and can be
    // called on a temporary.
    v.Normalize();
    EXPECT_EQ(v, Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2().normalized(), Vector2::zero());
}

TEST(Vector3, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
    // The target is 5 away and the step is 10, so the result is the target itself, not a point
    // past it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), Vector3(3, 4, 0));
    // With no distance left, dividing by it to get a direction would give NaN.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 2), Vector3(1, 1, 1));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, -8}, 3), Vector2(0, -3));
    // The length of 10 is halved to 5, keeping the direction; the shorter vector in the next check
    // is not stretched.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 5), Vector3(0, 1, 0));
}

TEST(Vector3, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 3.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, -1.0f), Vector3(0, 0, 0));
    // Past the end the line simply continues: 1.5 times (2,4,6) is (3,6,9).
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(3, 6, 9));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 4}, 2.0f), Vector2(4, 4));
}

TEST(Vector3, ProjectionsSplitAVector) {
    const Vector3 v{3, 4, 5};
    // The axis has length 2, which must cancel out: the dot product 8 over the squared length 4
    // gives 2, and 2 * (0,2,0) is (0,4,0). This part and the one across add up to v again.
    const Vector3 along = Vector3::Project(v, {0, 2, 0});
    const Vector3 across = Vector3::ProjectOnPlane(v, {0, 2, 0});
    EXPECT_EQ(along, Vector3(0, 4, 0));
    EXPECT_EQ(across, Vector3(3, 0, 5));
    // A zero axis has a squared length of 0 to divide by, so the projection is defined as zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3, ConvertsToAndFromTwoDimensions) {
    // Both conversions are implicit. Going up sets z to 0 and going down drops z without notice,
    // so a round trip through two dimensions loses depth.
    const Vector3 fromFlat = Vector2(1, 2);
    EXPECT_EQ(fromFlat, Vector3(1, 2, 0));
    const Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(flat, Vector2(1, 2));
    const Vector4 homogeneous(Vector3(1, 2, 3));
    // w becomes 0, as for a direction, so a 4x4 transform would not move it; a point needs w set
    // to 1.
    EXPECT_EQ(homogeneous, Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

TEST(Vector3, EqualityToleratesRoundingOnly) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1 + 1e-6f, 2, 3));
    // The limit lies between these cases: a difference of 1e-6 in a component is forgiven, 1e-4 is
    // not.
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1 + 1e-4f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.01f));
    EXPECT_TRUE(Vector2(0.1f + 0.2f, 0) == Vector2(0.3f, 0));
}

TEST(Vector3, ComponentsByIndexAndBadIndicesThrow) {
    Vector3 v{1, 2, 3};
    // The subscript refers to the component itself, so writing through it changes z.
    v[2] = 7;
    EXPECT_FLOAT_EQ(v.z, 7);
    EXPECT_FLOAT_EQ(v[0], 1);
    EXPECT_THROW(v[3], std::out_of_range);
    // Negative indices have to be caught as well as those past the end.
    EXPECT_THROW(v[-1], std::out_of_range);
    Vector2 w{5, 6};
    w[1] += 1;
    EXPECT_FLOAT_EQ(w.y, 7);
    EXPECT_THROW(w[2], std::out_of_range);
    const Vector4 q{1, 2, 3, 4};
    EXPECT_FLOAT_EQ(q[3], 4);
    EXPECT_THROW(q[4], std::out_of_range);
}

TEST(Vector2, ComponentwiseOperators) {
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2(8, 15) / Vector2(4, 5), Vector2(2, 3));
    EXPECT_EQ(Vector2::Scale({2, 3}, {-1, 2}), Vector2(-2, 6));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 2, 0}), Vector3(2, 4, 0));
    // Components are picked one by one, so the result (1,4,3) is neither of the two inputs.
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 4, 3}), Vector3(2, 5, 3));
    // The quarter turn is counter-clockwise: (x, y) becomes (-y, x).
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
}
