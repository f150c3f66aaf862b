/*
 * Checks rays, planes and rectangle editing. Ray directions are normalised on construction, so the
 * distance a plane returns can be passed straight to GetPoint to find the hit. The plane tests
 * rely on that link and also cover misses and signed distances. The rectangle tests cover edge
 * setters, which resize, the centre setter, which moves, and conversion to and from fractions of
 * the area.
 */
#include <gtest/gtest.h>

#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Ray, DirectionIsUnitSoDistancesAreWorldDistances) {
    // The length 10 is dropped, so GetPoint(4) moves 4 units, from z = 3 to 7. Without that it
    // would move 40.
    const Ray ray({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.GetPoint(4), Vector3(1, 2, 7));
    EXPECT_EQ(Ray({0, 0, 0}, {3, 4, 0}).GetPoint(5), Vector3(3, 4, 0));
}

TEST(Plane, RaycastFindsTheCrossingAheadOnly) {
    // The board plane z = 5, facing the camera at negative z.
    const Plane board(Vector3::back(), Vector3(0, 0, 5));
    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float distance;
    };
    // The slanted direction becomes (0, 0.6, 0.8); closing the gap of 4 in z takes 4 / 0.8 = 5.
    // The ray starting at z = 9 would meet the plane 4 units behind itself, which is a miss, while
    // a start on the plane is a hit at 0.
    const Case cases[] = {
        {"straight ahead", Ray({2, 3, -5}, Vector3::forward()), true, 10},
        {"slanted", Ray({0, 0, 1}, {0, 3, 4}), true, 5},
        {"from behind the plane, going on", Ray({0, 0, 9}, Vector3::forward()), false, 0},
        {"parallel", Ray({0, 0, 0}, Vector3::right()), false, 0},
        {"origin on the plane", Ray({1, 1, 5}, Vector3::forward()), true, 0},
    };
    for (const Case& c : cases) {
        const auto enter = board.Raycast(c.ray);
        // Since 0 is a valid distance, a miss is an empty result and not a number. Reading the
        // value is guarded below because the expected misses pass this check.
        ASSERT_EQ(enter.has_value(), c.hits) << c.what;
        if (enter) {
            EXPECT_NEAR(*enter, c.distance, 1e-5f) << c.what;
            EXPECT_NEAR(c.ray.GetPoint(*enter).z, 5.0f, 1e-5f) << c.what;
        }
    }
}

TEST(Plane, SignedDistanceAndClosestPoint) {
    // Had the normal kept its length of 2, the first distance below would be 6 instead of 4 - 1 =
    // 3. Points under the plane get a negative distance.
    const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal up (normalised)
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 5}), 3);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, -1, 0}), -2);
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({3, 7, -2}), Vector3(3, 1, -2));
}

TEST(Rect, CornersAndEdgeSetters) {
    // Corners go in, but position and size are stored: width 5 - 1 = 4 and height 8 - 2 = 6.
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.max(), Vector2(5, 8));
    r.SetXMin(0);  // the right edge stays
    EXPECT_FLOAT_EQ(r.xMax(), 5);
    EXPECT_FLOAT_EQ(r.width, 5);
    r.SetYMax(10);  // the bottom edge stays
    EXPECT_FLOAT_EQ(r.yMin(), 2);
    EXPECT_FLOAT_EQ(r.height, 8);
    // Unlike the edge setters, this keeps the size: a 5 by 8 rectangle around the origin starts at
    // (-2.5, -4).
    r.SetCenter({0, 0});
    EXPECT_EQ(r.min(), Vector2(-2.5f, -4));
    EXPECT_EQ(r.size(), Vector2(5, 8));
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(3, 4)), Rect(1, 2, 3, 4));
}

TEST(Rect, NormalizedPointsRoundTripAndClamp) {
    const Rect r(10, 20, 100, 50);
    // Fractions scale the size and add the corner: 10 + 0.5 * 100 = 60 and 20 + 1 * 50 = 70.
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 1}), Vector2(60, 70));
    EXPECT_EQ(Rect::PointToNormalized(r, {60, 70}), Vector2(0.5f, 1));
    EXPECT_EQ(Rect::PointToNormalized(r, {-100, 500}), Vector2(0, 1));
    // A width of 0 would mean dividing by zero, so x becomes 0; y is still worked out as 5 / 10.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 0, 10), {3, 5}), Vector2(0, 0.5f));
}
