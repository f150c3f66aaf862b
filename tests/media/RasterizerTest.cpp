// Coverage must be exact area: pieces of art are built from unions and holes of these shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "mediagen/core/Rasterizer.h"

using mediagen::Mask;
using mediagen::Path;
using mediagen::Rasterizer;

namespace {

// Rasterizes shapes whose area is known by arithmetic and compares it with the coverage in the
// mask. Each pixel holds the fraction of it that is covered, so the sum over the mask is the area
// in pixels. Scaling, clipping and blurring are judged by the same sum, and a few single pixels
// are looked at directly.
float Area(const Mask& m) {
    return std::accumulate(m.coverage.begin(), m.coverage.end(), 0.0f);
}

struct AreaCase {
    const char* name;
    Path path;
    float expected;
    float tolerance;
};

TEST(Rasterizer, CoverageAddsUpToTheShapesArea) {
    const float pi = 3.14159265f;
    // The expected areas follow by hand: the donut is pi * (900 - 100), the overlapping rects are
    // 400 + 400 - 200 = 600, and the clipped rect keeps 10 of its 20 columns, 10 * 10 = 100.
    std::vector<AreaCase> cases = {
        {"pixel-aligned rect", Path().AddRect(10, 10, 20, 30), 600, 0.01f},
        {"fractional rect", Path().AddRect(10.25f, 10.5f, 20.5f, 7.25f), 20.5f * 7.25f, 0.01f},
        {"circle", Path().AddCircle(50, 50, 30), pi * 900, 0.01f * pi * 900},
        {"donut cuts its hole", Path().AddCircle(50, 50, 30).AddCircle(50, 50, 10, true), pi * 800,
         0.01f * pi * 800},
        {"overlapping rects unite", Path().AddRect(0, 0, 20, 20).AddRect(10, 0, 20, 20), 600, 0.01f},
        {"reversed polygon fills the same", Path().AddPolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 100,
         0.01f},
        {"rotated square keeps its area", Path().AddRect(30, 30, 20, 20).Rotate(0.6f, 40, 40), 400, 0.5f},
        {"half off the canvas is clipped", Path().AddRect(-10, 0, 20, 10), 100, 0.01f},
    };
    for (const auto& c : cases) {
        Mask m = Rasterizer::Cover(c.path, 1.0f, 200, 200);
        EXPECT_NEAR(Area(m), c.expected, c.tolerance) << c.name;
        for (float v : m.coverage) ASSERT_LE(v, 1.0f) << c.name;
    }
}

TEST(Rasterizer, ScaleMapsDesignUnitsToPixels) {
    // Half scale halves both sides: 10 by 10 units become 5 by 5 pixels, an area of 25.
    Mask m = Rasterizer::Cover(Path().AddRect(0, 0, 10, 10), 0.5f, 100, 100);
    EXPECT_NEAR(Area(m), 25.0f, 0.01f);
}

TEST(Rasterizer, EdgePixelsArePartlyCovered) {
    // The rect spans x from 2.5 to 6.5, so columns 2 and 6 are half covered and column 4 fully;
    // row 3 lies inside its height.
    Mask m = Rasterizer::Cover(Path().AddRect(2.5f, 2, 4, 4), 1.0f, 20, 20);
    EXPECT_NEAR(m.At(2, 3), 0.5f, 1e-3f);
    EXPECT_NEAR(m.At(4, 3), 1.0f, 1e-3f);
    EXPECT_NEAR(m.At(6, 3), 0.5f, 1e-3f);
}

TEST(Rasterizer, ShapeEntirelyOutsideCoversNothing) {
    Mask m = Rasterizer::Cover(Path().AddCircle(-50, -50, 10), 1.0f, 100, 100);
    EXPECT_NEAR(Area(m), 0.0f, 1e-6f);
    EXPECT_TRUE(Rasterizer::Cover(Path(), 1.0f, 100, 100).empty());
}

TEST(Rasterizer, BlurSpreadsWithoutLosingInk) {
    Mask m = Rasterizer::Cover(Path().AddRect(40, 40, 20, 20), 1.0f, 100, 100, 20);
    float before = Area(m);
    Rasterizer::Blur(m, 4);
    EXPECT_NEAR(Area(m), before, before * 0.01f);
    // Column 38 lies left of the rect's edge at 40, so ink found there came from the blur.
    EXPECT_GT(m.At(38, 50), 0.0f);
    EXPECT_LT(m.At(50, 50), 1.0f + 1e-5f);
}

}  // namespace
