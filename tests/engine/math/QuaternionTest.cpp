/*
 * Fixes the rotation conventions: which way positive angles turn, the order of the Euler axes, and
 * how angles are read back. Many tests build a rotation from angles, then either turn a known
 * direction with it or convert it back. One rotation can have several sets of angles, so some
 * tests compare the rebuilt rotation instead of the numbers. Degenerate input, such as zero
 * directions, opposite directions and x at a right angle, has tests of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares by component with a chosen tolerance, and prints both whole vectors so that one failing
// component can be seen in context.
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

// The order shows because a turn about x leaves right where it is: with x first, the first check
// would end at up instead of forward.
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
    // Two full circles are walked. After four quarters the product is the negated identity, which
    // is the same rotation, so the reading must again be 0 and not 360.
    const float expected[] = {90, 180, 270, 0, 90, 180, 270, 0};
    for (float angle : expected) {
        q = q * quarter;
        const Vector3 e = q.eulerAngles();
        // Both sides are truncated as in the game code, so even a tiny shortfall below 90 fails.
        // The x and y angles must be exactly zero.
        EXPECT_EQ(static_cast<int>(e.z), static_cast<int>(angle)) << e;
        EXPECT_EQ(e.x, 0.0f);
        EXPECT_EQ(e.y, 0.0f);
    }
}

TEST(Quaternion, NegativeAndLargeAnglesReadBackInRange) {
    struct Case {
        Vector3 in, out;
    };
    // Readings are brought into one circle: -90 becomes 270, 450 loses a full turn to become 90,
    // and 360 reads as 0.
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 450}, {0, 0, 90}}, {{0, -30, 0}, {0, 330, 0}},
        {{-45, 0, 0}, {315, 0, 0}}, {{0, 0, 360}, {0, 0, 0}},  {{0, 0, 0.25f}, {0, 0, 0.25f}},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out, 1e-3f);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // The x values stay within 90 degrees of level, 300 being -60. Beyond that the same rotation
    // has another reading, as x = 100 equals x = 80 with y and z both turned by 180.
    const Vector3 angles[] = {{10, 20, 30}, {80, 170, 260}, {300, 45, 135}, {30, 290, 359}, {89, 10, 20}};
    for (Vector3 a : angles) {
        const Vector3 back = Quaternion::Euler(a).eulerAngles();
        // The bound is loose for the case with x at 89: so close to a right angle, a small
        // rounding error in the rotation shifts the angles noticeably.
        ExpectNear(back, a, 2e-2f);
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(a)) << a;
    }
}

TEST(Quaternion, GimbalLockStillRebuildsTheSameRotation) {
    // With x straight up or down, y and z turn about the same line, so many pairs describe one
    // rotation. The angles may differ from the input; the rotation may not.
    for (Vector3 a : {Vector3(90, 30, 40), Vector3(270, 15, 60)}) {
        const Quaternion q = Quaternion::Euler(a);
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << a << " -> " << q.eulerAngles();
    }
}

TEST(Quaternion, InverseUndoesAndMatrixAgrees) {
    const Quaternion q = Quaternion::Euler(25, 70, 140);
    const Vector3 v{1, 2, 3};
    // The rotation is applied first and its inverse second, which must return the start vector.
    // The matrix built from q must turn v just as q does.
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectNear(Matrix4x4::Rotate(q).MultiplyVector(v), q * v);
    EXPECT_TRUE(Matrix4x4::Rotate(q).rotation() == q);
}

TEST(Quaternion, SlerpAndAngleAlongTheShortArc) {
    const Quaternion a = Quaternion::Euler(0, 0, 350);
    const Quaternion b = Quaternion::Euler(0, 0, 10);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-3f);
    // The halfway point between 350 and 10 is 0. Going the long way would give 180, and a reading
    // just below 360 would fail too.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
}

TEST(Quaternion, LookRotationPointsForward) {
    // The last direction is straight up, where the usual up vector gives no sideways axis. The
    // lengths differ, hence the comparison with the normalised direction.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}};
    for (Vector3 d : dirs) ExpectNear(Quaternion::LookRotation(d) * Vector3::forward(), d.normalized());
    ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(),
               Vector3::left());
}

TEST(Quaternion, AngleAxisAgreesWithEulerOnEachAxis) {
    struct Case {
        Vector3 axis, euler;
    };
    // The axis length must not matter, as with (0,3,0), and turning 37 about the reversed z axis
    // equals -37 about z.
    const Case cases[] = {{{1, 0, 0}, {37, 0, 0}}, {{0, 3, 0}, {0, 37, 0}}, {{0, 0, -1}, {0, 0, -37}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Quaternion::AngleAxis(37, c.axis) == Quaternion::Euler(c.euler)) << c.axis;
    EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::zero()) == Quaternion::identity());
}

TEST(Quaternion, TheBoardsHalfTurnReadsBackExactly) {
    // The board node is turned half a turn about y; its right is then world left.
    const Quaternion board = Quaternion::Euler(0, 180, 0);
    // Turning 180 about both x and z gives this same rotation, so the check also pins which of the
    // two readings is chosen.
    EXPECT_EQ(board.eulerAngles(), Vector3(0, 180, 0));
    ExpectNear(board * Vector3::right(), Vector3::left());
    ExpectNear(board * Vector3::forward(), Vector3::back());
    // A piece on it turned a quarter: the parts still read as whole degrees.
    const Vector3 e = (board * Quaternion::Euler(0, 0, 90)).eulerAngles();
    // The casts truncate, so a reading of 179.9999 would fail as 179.
    EXPECT_EQ(static_cast<int>(e.y), 180) << e;
    EXPECT_EQ(static_cast<int>(e.z), 90) << e;
}

TEST(Quaternion, EqualityIgnoresTheSignButNotTheAngle) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating the four components describes the same rotation, so a plain component comparison
    // would wrongly call these different.
    EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
    EXPECT_FALSE(Quaternion::identity() == Quaternion::Euler(0, 0, 180));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 0, 90);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(step.eulerAngles().z, 30.0f, 1e-3f);
    // A step larger than the 90 degrees left stops at the target instead of turning past it.
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 500) == to);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(from, to, 0.5f), to), 45.0f, 1e-2f);
}

TEST(Quaternion, FromToRotationHandlesOppositeAndZeroDirections) {
    // For opposite directions any perpendicular axis would do, and one has to be picked. The three
    // main axes are tried because a fixed helper axis would be parallel to one of them; the last
    // direction is neither unit length nor on an axis.
    const Vector3 dirs[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {1, -2, 3}};
    for (Vector3 d : dirs) {
        ExpectNear(Quaternion::FromToRotation(d, -d) * d.normalized(), -d.normalized());
        ExpectNear(Quaternion::FromToRotation(d, d) * d, d);
    }
    // A zero vector has no direction to turn from or look along, so the result is no rotation
    // rather than NaN.
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()) == Quaternion::identity());
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
    // Up is kept as far as the forward direction allows.
    ExpectNear(Quaternion::LookRotation({1, 0, 1}) * Vector3::up(), Vector3::up());
}

TEST(Quaternion, NearTheLockAnglesStillRebuildTheRotation) {
    // Just short of and past straight up or down, y and z nearly turn about one axis; the angles
    // read back must still rebuild the same rotation, inside 0..360.
    const float xs[] = {89.9f, 89.999f, 90.0005f, 90.01f, 269.999f, -89.9999f};
    for (float x : xs) {
        for (Vector3 a : {Vector3(x, 10, 300), Vector3(x, 250, 35), Vector3(x, -170, -5)}) {
            const Quaternion q = Quaternion::Euler(a);
            const Vector3 e = q.eulerAngles();
            EXPECT_TRUE(Quaternion::Euler(e) == q) << a << " -> " << e;
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(e[i], 0.0f) << a;
                // The upper end is excluded. Adding 360 to a tiny negative angle such as -0.000001
                // rounds to exactly 360 in a float, so wrapping alone is not enough.
                EXPECT_LT(e[i], 360.0f) << a;
            }
        }
    }
}
