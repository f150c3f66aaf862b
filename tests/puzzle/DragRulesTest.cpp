#include <gtest/gtest.h>

#include <cmath>

#include "puzzle/CameraLimits.h"
#include "puzzle/SnapRules.h"
#include "puzzle/TrayRules.h"

namespace {

using jigsaw::CameraLimits;
using jigsaw::SnapRules;
using jigsaw::TrayRules;

TEST(SnapRulesTest, ToleranceIsStrictAtTwelvePercentOfTheDiagonal) {
    // A cell vector of (60, 80) has a diagonal of exactly 100.
    EXPECT_EQ(SnapRules::ErrorPercent(12, 100), 12.0f);
    EXPECT_FALSE(SnapRules::Within(SnapRules::ErrorPercent(12, 100), 12));
    EXPECT_TRUE(SnapRules::Within(SnapRules::ErrorPercent(11.999f, 100), 12));
    EXPECT_TRUE(SnapRules::Within(0, 12));
    EXPECT_FALSE(SnapRules::Within(SnapRules::ErrorPercent(50, 100), 12));
    // A 9 x 9 board cut 6 x 6 snaps closer than about 0.2546 world units.
    const float diagonal = std::hypot(1.5f, 1.5f);
    EXPECT_TRUE(SnapRules::Within(SnapRules::ErrorPercent(0.2545f, diagonal), 12));
    EXPECT_FALSE(SnapRules::Within(SnapRules::ErrorPercent(0.2547f, diagonal), 12));
}

TEST(SnapRulesTest, TapWindowAndUprightTest) {
    EXPECT_TRUE(SnapRules::IsTap(1000 + 199.9, 1000));
    EXPECT_FALSE(SnapRules::IsTap(1000 + 200, 1000));
    // A used-up tap (click time 0) never counts again.
    EXPECT_FALSE(SnapRules::IsTap(1.7e12, 0));
    EXPECT_TRUE(SnapRules::IsUpright(0));
    EXPECT_TRUE(SnapRules::IsUpright(0.9f));
    EXPECT_FALSE(SnapRules::IsUpright(90));
    EXPECT_FALSE(SnapRules::IsUpright(359.99f));
}

TEST(TrayRulesTest, InsertionIndexByPointerX) {
    // Slots 100 wide on a 500-pixel screen reach 0.5 world units past their x.
    const jigsaw::SlotExtent slots[] = {{0, 100}, {1, 100}, {2, 100}};
    struct Case {
        float x;
        int index;
    };
    const Case cases[] = {{-10, 0}, {0.49f, 0}, {0.5f, 1}, {1.2f, 1}, {2.49f, 2}, {2.5f, 3}, {40, 3}};
    for (const Case& c : cases) EXPECT_EQ(TrayRules::InsertionIndex(c.x, slots, 500), c.index) << c.x;
    EXPECT_EQ(TrayRules::InsertionIndex(3, {}, 500), 0);
}

TEST(TrayRulesTest, DragDirectionAndPullDistance) {
    struct Case {
        float dx, dy;
        bool scrolls;
    };
    const Case cases[] = {{5, 1, true},   {-5, 4.9f, true}, {3, 3, false},
                          {-3, 3, false}, {0, 0, false},    {1, -6, false}};
    for (const Case& c : cases)
        EXPECT_EQ(TrayRules::ScrollsStrip(c.dx, c.dy), c.scrolls) << c.dx << "," << c.dy;
    EXPECT_TRUE(TrayRules::PulledOut(40, 120));
    EXPECT_FALSE(TrayRules::PulledOut(39.99f, 120));
    EXPECT_FALSE(TrayRules::PulledOut(-60, 120));
}

TEST(CameraLimitsTest, CreationSizeFollowsTheScreenShape) {
    EXPECT_NEAR(CameraLimits::CreationSize(540, 960), 960.0f / 540.0f * 36.0f / 13.0f, 1e-5f);
    EXPECT_NEAR(CameraLimits::CreationSize(1080, 1920), 4.9230769f, 1e-5f);
    EXPECT_NEAR(CameraLimits::CreationSize(1000, 1000), 2.7692308f, 1e-6f);
}

TEST(CameraLimitsTest, ZoomStaysWithinOneToNine) {
    struct Case {
        float size, distance, last, expected;
    };
    const Case cases[] = {
        {5, 200, 100, 4},     // spreading the fingers zooms in by 0.01 per pixel
        {5, 100, 200, 6},     // pinching zooms out
        {1.5f, 900, 100, 1},  // never closer than 1
        {8.5f, 0, 400, 9},    // never farther than 9
        {12, 100, 100, 9},    // a size outside the range (after Reset) comes back in on the next pinch
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CameraLimits::PinchSize(c.size, c.distance, c.last), c.expected);
    EXPECT_FLOAT_EQ(CameraLimits::WheelSize(5, 1), 4.5f);
    EXPECT_FLOAT_EQ(CameraLimits::WheelSize(5, -1), 5.5f);
    EXPECT_FLOAT_EQ(CameraLimits::WheelSize(1.05f, 3), 1);
    EXPECT_FLOAT_EQ(CameraLimits::WheelSize(8.9f, -4), 9);
    EXPECT_FLOAT_EQ(CameraLimits::WheelSize(5, 40), 1);
}

TEST(CameraLimitsTest, PanStopsAtTheLimitOfEachAxisOnItsOwn) {
    const float a = 0.5f;  // width / height
    struct Case {
        float s, x, y, ex, ey;
    };
    const Case cases[] = {
        {5, 0, 0, 0, 0},        {5, 100, 0, 2, 0},  // x: 9a - Sa = 2; y untouched
        {5, -100, 2, -2, 2},    {5, 1, 100, 1, 5},  // y: 9 - 5 + 5 x 0.2 = 5
        {5, 1, -100, 1, -5.1f},                     // y: 5 - 9 - 5 x 0.22 = -5.1
        {9, 3, 0, 0, 0},                            // fully zoomed out: x can only be 0
        {1, 0, 100, 0, 8.2f},
    };
    for (const Case& c : cases) {
        const jigsaw::CameraXY p = CameraLimits::ClampPosition({c.x, c.y}, c.s, a, 0.2f, 0.22f);
        EXPECT_NEAR(p.x, c.ex, 1e-5f) << c.s << ": " << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.ey, 1e-5f) << c.s << ": " << c.x << "," << c.y;
    }
    // Larger than the area (possible after Reset on a tall screen): no crash, a bound is kept.
    const jigsaw::CameraXY big = CameraLimits::ClampPosition({4, 4}, 12, a, 0.2f, 0.22f);
    EXPECT_TRUE(std::isfinite(big.x) && std::isfinite(big.y));
}

}  // namespace
