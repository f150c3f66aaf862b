// Paints are evaluated for every pixel of a shape; a bad one shows as black or garish pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "mediagen/core/Paints.h"

TEST(Paints, LightingWithoutADirectionLightsEvenly) {
    // A shape lit from the same point it is shaded toward must not turn into NaN (black pixels).
    mediagen::Paint p = mediagen::Lit(
        [](float, float) {
            return mediagen::Color{0.5f, 0.5f, 0.5f};
        },
        10, 10, 10, 10, 1.2f, 0.8f);
    for (auto [x, y] : {std::pair{10.0f, 10.0f}, std::pair{0.0f, 500.0f}}) {
        mediagen::Color c = p(x, y);
        EXPECT_NEAR(c.r, 0.5f, 1e-5f);
        EXPECT_FALSE(std::isnan(c.g));
    }
}
