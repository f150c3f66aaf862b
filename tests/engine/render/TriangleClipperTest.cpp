// Cutting triangles to the screen: what lies inside stays as it was, what lies outside goes, and
// a cut edge carries its texture coordinates and colours along.
#include "engine/render/TriangleClipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::DeviceVertex;
using engine::TriangleClipper;

DeviceVertex V(float x, float y, float u, float v) {
    return {x, y, {255, 255, 255, 255}, u, v};
}

// Adds half the absolute cross product of each triangle, so the winding of the pieces doesn't
// matter. Pieces that overlapped would be counted twice and show up as too much area.
double Area(const std::vector<DeviceVertex>& vs, const std::vector<int>& is) {
    double area = 0;
    for (std::size_t t = 0; t + 2 < is.size(); t += 3) {
        const DeviceVertex &a = vs[is[t]], &b = vs[is[t + 1]], &c = vs[is[t + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(TriangleClipperTest, KeepsWhatLiesOnTheScreen) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<DeviceVertex> triangle;
        double area;  // of what is left on the 100 x 100 screen
    };
    // The inside triangle has two sides of 80, so 80 * 80 / 2 = 3200. The one half off the left
    // edge keeps the corner right of x = 0, with sides of 50, so 1250. The huge one covers the
    // whole screen, 100 * 100.
    const Case cases[] = {
        {"inside", {V(10, 10, 0, 0), V(90, 10, 1, 0), V(10, 90, 0, 1)}, 3200},
        {"wholly outside", {V(200, 10, 0, 0), V(300, 10, 1, 0), V(200, 90, 0, 1)}, 0},
        {"a huge one over the screen",
         {V(-5000, -5000, 0, 0), V(5000, -5000, 1, 0), V(0, 9000, 0.5f, 1)},
         10000},
        {"half off the left edge", {V(-50, 0, 0, 0), V(50, 0, 1, 0), V(-50, 100, 0, 1)}, 1250},
        {"at no real place", {V(nan, 10, 0, 0), V(90, 10, 1, 0), V(10, 90, 0, 1)}, 0},
    };
    const std::vector<int> indices{0, 1, 2};
    for (const Case& c : cases) {
        std::vector<DeviceVertex> out;
        std::vector<int> outIndices;
        TriangleClipper::Clip(c.triangle, indices, 0, 0, 100, 100, out, outIndices);
        // The tolerance is about one percent; the + 1 keeps it above zero when nothing should be
        // left.
        EXPECT_NEAR(Area(out, outIndices), c.area, 1e-2 * (c.area + 1)) << c.name;
        // These bounds also catch a NaN that got through, since each comparison with NaN is false.
        for (const DeviceVertex& v : out) {
            EXPECT_GE(v.x, -1e-3f) << c.name;
            EXPECT_LE(v.x, 100 + 1e-3f) << c.name;
            EXPECT_GE(v.y, -1e-3f) << c.name;
            EXPECT_LE(v.y, 100 + 1e-3f) << c.name;
        }
    }
    EXPECT_TRUE(TriangleClipper::Inside(cases[0].triangle, 0, 0, 100, 100));
    EXPECT_FALSE(TriangleClipper::Inside(cases[4].triangle, 0, 0, 100, 100)) << "NaN is never inside";
}

TEST(TriangleClipperTest, ACutEdgeCarriesTheTextureAndColourAlong) {
    // Only three vertices, despite the name. The first edge runs from x = -100 to 100 along y = 0,
    // so the screen's left edge cuts it halfway: u is 0.5 and red is (0 + 200) / 2 = 100.
    std::vector<DeviceVertex> quad{V(-100, 0, 0, 0), V(100, 0, 1, 0), V(100, 50, 1, 1)};
    quad[0].color = {0, 0, 0, 255};
    quad[1].color = {200, 200, 200, 255};
    std::vector<DeviceVertex> out;
    std::vector<int> indices;
    TriangleClipper::Clip(quad, std::vector<int>{0, 1, 2}, 0, 0, 100, 100, out, indices);
    bool found = false;
    for (const DeviceVertex& v : out) {
        // The new vertex is looked up by position because the order of the output is not part of
        // what is tested.
        if (std::fabs(v.x) < 1e-3f && std::fabs(v.y) < 1e-3f) {
            found = true;
            EXPECT_NEAR(v.u, 0.5f, 1e-4);
            EXPECT_NEAR(v.color.r, 100, 1);
        }
    }
    EXPECT_TRUE(found) << "the cut at x = 0 on the bottom edge";
}

}  // namespace
