// Table textures tile only if the periodic noise really wraps, at every octave.
#include <gtest/gtest.h>

#include "mediagen/core/Noise.h"

using mediagen::Noise;

// Samples seeded noise at fixed points and checks that it repeats with its period, gives equal
// values for equal seeds and stays in range.
TEST(Noise, PeriodicNoiseWrapsAtItsPeriodForEveryOctave) {
    for (int period : {4, 7, 16}) {
        Noise n(42, period);
        for (float x : {0.3f, 1.7f, 3.9f})
            for (float y : {0.1f, 2.5f}) {
                EXPECT_NEAR(n.Value(x, y), n.Value(x + period, y), 1e-5f) << period;
                EXPECT_NEAR(n.Fbm(x, y, 5), n.Fbm(x, y + period, 5), 1e-5f) << period;
                EXPECT_NEAR(n.Ridged(x, y, 4), n.Ridged(x - period, y + period, 4), 1e-5f) << period;
            }
    }
}

TEST(Noise, SameSeedSameValuesOtherSeedOtherValues) {
    Noise a(7), b(7), c(8);
    int differing = 0;
    for (int i = 0; i < 50; ++i) {
        float x = i * 0.37f, y = i * 0.91f;
        EXPECT_EQ(a.Fbm(x, y, 4), b.Fbm(x, y, 4));
        if (a.Fbm(x, y, 4) != c.Fbm(x, y, 4)) ++differing;
    }
    // At least 46 of the 50 points must differ, which leaves room for a few chance matches between
    // the two seeds.
    EXPECT_GT(differing, 45);
}

TEST(Noise, StaysWithinItsRangeAndNegativeCoordinatesWork) {
    Noise n(3);
    // x runs from -26 to 25.87 and y the other way, from 58 to -57.71, so both signs are covered.
    for (int i = -200; i < 200; ++i) {
        float v = n.Value(i * 0.13f, i * -0.29f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        float r = n.Ridged(i * 0.13f, 1.5f, 5);
        ASSERT_GE(r, 0.0f);
        ASSERT_LE(r, 1.0f);
    }
}
