/*
 * Exercises the scalar helpers, the seeded random source, colour conversion and rectangle tests
 * through their public calls. Most tests are either a table of inputs with expected results or a
 * run of direct checks, and the table loops stream the input so a failure names its case. The
 * random source keeps its state between calls, so the tests that draw from it seed it first. The
 * smoothing tests step a value frame by frame and carry its velocity from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

using engine::Color;
using engine::Color32;
using engine::Mathf;
using engine::Random;
using engine::Rect;
using engine::Vector2;

// The allowed gap grows with the operands: 0.5 apart passes at one million, while 0.001 apart
// fails at 1. Next to zero a relative gap would shrink to nothing, so 1e-44 must still count as
// zero although 1e-6 must not.
TEST(Mathf, ApproximatelyIsRelativeToSize) {
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.001f, false}, {1e6f, 1e6f + 0.5f, true},
        {0.0f, 1e-44f, true},       {0.0f, 1e-6f, false},  {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(Mathf, RoundsHalvesToEven) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. Rounding halves away from
    // zero would give 3 for 2.5 and 1 for 0.5.
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},
                                           {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (auto [in, out] : cases) EXPECT_EQ(Mathf::RoundToInt(in), out) << in;
}

TEST(Mathf, AnglesAndWrapping) {
    // The difference takes the short way round: from 350 to 10 is 20 forward across zero, not 340
    // back.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
    // The value climbs to 2 at time 2 and then falls, so at time 3 it is back at 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    // The result is not wrapped: 350 plus half of the 20 degree gap is 360, not 0. Callers that
    // need a range must wrap it themselves.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
}

TEST(Mathf, LerpsClampAndInverseLerpOfEqualEndsIsZero) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // With equal ends the formula would be 0 divided by 0, so the answer is fixed at 0 instead of
    // NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
}

TEST(Mathf, SmoothDampReachesWithoutOvershoot) {
    // SmoothDamp updates velocity through its argument, so the same variable has to be handed back
    // on the next frame for the motion to continue.
    float value = 0, velocity = 0;
    float highest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        // The peak is tracked because the final value alone would hide an overshoot that had
        // settled back within the ten simulated seconds.
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_LE(highest, 10.0f);
}

TEST(Random, SameSeedSameDraws) {
    Random::InitState(42);
    const int a = Random::Range(0, 1000);
    const float b = Random::value();
    // Seeding again replays the sequence, but just if the draws come in the same order and kind:
    // first the int, then the float.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::value(), b);
}

TEST(Random, IntRangeExcludesMaxAndFloatRangeStaysInside) {
    Random::InitState(7);
    // The range 3 to 7 has four possible values, so 2000 draws should meet both 3 and 6. Bounds
    // checks alone would pass for a generator that never reached an end.
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawLast |= v == 6;
        const float f = Random::Range(-1.0f, 2.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawLast);
    // An empty range returns its start instead of failing, for instance by taking a remainder by
    // zero.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Color, ConvertsAndParses) {
    // Channels are clamped and then rounded: 0.5 times 255 is 127.5, which becomes 128, and 2 is
    // cut to 255.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 2)), Color32(255, 128, 0, 255));
    EXPECT_TRUE(Color(Color32(255, 0, 51, 0)) == Color(1, 0, 0.2f, 0));
    struct Case {
        const char* text;
        bool ok;
        Color32 value;
    };
    // In the short form each digit is doubled, so the 8 in #f80 is hex 88, or 136. The rejected
    // texts lack the hash, hold a digit that is not hex, or have five digits.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#f80", true, {255, 136, 0, 255}},
        {"#11223344", true, {17, 34, 51, 68}},
        {"FF8000", false, {}},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
    };
    for (const Case& c : cases) {
        // Starting from white shows that a failed parse leaves the output as it was.
        Color out = Color::white();
        EXPECT_EQ(Color::TryParseHtmlString(c.text, out), c.ok) << c.text;
        EXPECT_EQ(Color32(out), c.ok ? c.value : Color32(Color::white())) << c.text;
    }
}

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    // The far edges belong to the next rectangle, so a point on a shared border between two
    // neighbours is found in one of them.
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_FALSE(r.Contains(Vector2(10, 2)));
    EXPECT_FALSE(r.Contains(Vector2(2, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    // Negative sizes extend to the left and down: 10 - 10 and 5 - 5 put the smallest corner at the
    // origin.
    EXPECT_EQ(Rect(10, 5, -10, -5).min(), Vector2(0, 0));
}

TEST(Mathf, SmallHelpersAtTheirEdges) {
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-3), 0);
    // A plain cast would cut -0.5 to 0 in both directions; floor has to go down to -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    // With length 2 the wave repeats after 4, so -1 matches time 3, which is on the way down at 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    // Results lie above -180 and up to 180: a half turn stays positive, and -190 becomes 170.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -190), 170);
    // The gap from 350 to 20 is 30, so a step of 15 gives 365, again unwrapped. In the next check
    // the gap of 15 is within the step of 30, and the target comes back as it was given, 5 rather
    // than 365.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 20, 15), 365);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 5, 30), 5);
    // The eased fraction is t * t * (3 - 2t); at 0.5 that is 0.25 * 2 = 0.5, half of 10. A t of 2
    // is clamped first.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndIgnoresAZeroStep) {
    float velocity = 0;
    // A step of zero must not reach a division by the time step; value and velocity both stay as
    // they were.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0, 10, velocity, 0.3f, Mathf::Infinity, 0), 0);
    EXPECT_FLOAT_EQ(velocity, 0);
    float value = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = value;
        // The target is far enough off for the limit to take hold: 5 units a second allows about
        // 0.083 per frame at 60 frames a second.
        value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5, 1.0f / 60);
        EXPECT_LE(value - before, 5.0f / 60 + 1e-4f) << frame;
    }
    // Coming down from above works the same way and stops at the target.
    value = 10;
    // The loop above leaves an upward velocity behind, which would carry into this run.
    velocity = 0;
    for (int frame = 0; frame < 600; ++frame)
        value = Mathf::SmoothDamp(value, 0, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
    EXPECT_NEAR(value, 0, 1e-3f);
    EXPECT_GE(value, 0.0f);
}

TEST(Random, ReversedIntRangeAndUnitCircle) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        // The first argument is the included end whichever way the range runs, so 7 can be drawn
        // and 3 cannot.
        const int v = Random::Range(7, 3);  // (3, 7]
        ASSERT_GT(v, 3);
        ASSERT_LE(v, 7);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    }
}

TEST(Color, NamesHtmlTextAndArithmetic) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtmlString("Orange", c));
    EXPECT_EQ(Color32(c), Color32(255, 165, 0, 255));
    EXPECT_FALSE(Color::TryParseHtmlString("", c));
    EXPECT_FALSE(Color::TryParseHtmlString("#", c));
    EXPECT_FALSE(Color::TryParseHtmlString("notacolour", c));
    // The text carries no leading hash, although TryParseHtmlString needs one before hex digits.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(0, 0, 1, 0)), "0000FF00");
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 9) == Color::white());
    // Alpha is subtracted like the other channels, so two opaque colours leave 0.
    EXPECT_TRUE(Color::white() - Color::red() == Color(0, 1, 1, 0));
    // NaN fails ordinary comparisons and can slip through a clamp, and converting it to an integer
    // is undefined, so it has to end as 0.
    EXPECT_EQ(Color32(Color(-1, std::nanf(""), 0.2f, 1)), Color32(0, 0, 51, 255));
    // Subscripts count r, g, b, a from 0 and refer to the channel itself, so the write reaches g.
    c[1] = 0.25f;
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    EXPECT_THROW(c[4], std::out_of_range);
}
