#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

}  // namespace

TEST(Quaternion, PositiveAnglesFollowTheLeftHandRule) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // z first turns right into up, then x turns up into forward. Any other order differs.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward());
    // y last: forward (after z and x leave it) turns into right.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::forward(), Vector3::right());
}

TEST(Quaternion, QuarterTurnsReadBackAsWholeDegreesInZeroTo360) {
    // Game code truncates the z angle to a whole number, so 89.99998 would read as 89.
    const Quaternion quarter = Quaternion::Euler(0, 0, 90);
    Quaternion q = Quaternion::identity();
    const float expected[] = {90, 180, 270, 0, 90, 180, 270, 0};
    for (float angle : expected) {
        q = q * quarter;
        const Vector3 e = q.eulerAngles();
        EXPECT_EQ(static_cast<int>(e.z), static_cast<int>(angle)) << e;
        EXPECT_EQ(e.x, 0.0f);
        EXPECT_EQ(e.y, 0.0f);
    }
}

TEST(Quaternion, NegativeAndLargeAnglesReadBackInRange) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}},
        {{0, 0, 450}, {0, 0, 90}},
        {{0, -30, 0}, {0, 330, 0}},
        {{-45, 0, 0}, {315, 0, 0}},
        {{0, 0, 360}, {0, 0, 0}},
        {{0, 0, 0.25f}, {0, 0, 0.25f}},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out, 1e-3f);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{10, 20, 30}, {80, 170, 260}, {300, 45, 135}, {30, 290, 359}, {89, 10, 20}};
    for (Vector3 a : angles) {
        const Vector3 back = Quaternion::Euler(a).eulerAngles();
        ExpectNear(back, a, 2e-2f);
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(a)) << a;
    }
}

TEST(Quaternion, GimbalLockStillRebuildsTheSameRotation) {
    for (Vector3 a : {Vector3(90, 30, 40), Vector3(270, 15, 60)}) {
        const Quaternion q = Quaternion::Euler(a);
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << a << " -> " << q.eulerAngles();
    }
}

TEST(Quaternion, InverseUndoesAndMatrixAgrees) {
    const Quaternion q = Quaternion::Euler(25, 70, 140);
    const Vector3 v{1, 2, 3};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectNear(Matrix4x4::Rotate(q).MultiplyVector(v), q * v);
    EXPECT_TRUE(Matrix4x4::Rotate(q).rotation() == q);
}

TEST(Quaternion, SlerpAndAngleAlongTheShortArc) {
    const Quaternion a = Quaternion::Euler(0, 0, 350);
    const Quaternion b = Quaternion::Euler(0, 0, 10);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
}

TEST(Quaternion, LookRotationPointsForward) {
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}};
    for (Vector3 d : dirs) ExpectNear(Quaternion::LookRotation(d) * Vector3::forward(), d.normalized());
    ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(), Vector3::left());
}
