// Splitting large textured triangles: every piece under the limit, the same area covered, and
// every point keeping the texture coordinates it had.
#include "engine/render/TriangleSplitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::DeviceVertex;
using engine::TriangleSplitter;

DeviceVertex V(float x, float y, float u, float v) {
    return {x, y, {255, 255, 255, 255}, u, v};
}

double SignedArea(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    return ((b.x - a.x) * static_cast<double>(c.y - a.y) - (c.x - a.x) * static_cast<double>(b.y - a.y)) / 2;
}

TEST(TriangleSplitterTest, CutsOnlyWhatIsOverTheLimitAndKeepsTheMapping) {
    struct Case {
        const char* name;
        DeviceVertex a, b, c;
        int texels;
        double limit;
        bool fits;
    };
    const Case cases[] = {
        {"small triangle of a small texture", V(0, 0, 0, 0), V(64, 0, 1, 0), V(0, 64, 0, 1), 64, 1 << 26,
         true},
        {"magnified card filling 1920 x 1080", V(0, 0, 0.4f, 0.01f), V(1500, 0, 1, 0.01f),
         V(1500, 1080, 1, 0.87f), 1024, 1 << 26, false},
        {"thin sliver along the top edge", V(751, 0, 1, 0.01f), V(0, 740, 0.4f, 0.6f),
         V(740, 0, 0.99f, 0.01f), 1024, 1 << 26, true},
        {"the card's lower half that wrapped the rasteriser", V(751, 0, 1, 0), V(751, 1080, 1, 1),
         V(0, 1080, 0, 1), 1024, 1 << 26, false},
        {"clockwise large triangle", V(0, 0, 0, 0), V(0, 1440, 0, 1), V(2560, 1440, 1, 1), 4096, 1 << 26,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DeviceVertex> vertices = {c.a, c.b, c.c};
        const std::vector<int> indices = {0, 1, 2};
        EXPECT_EQ(TriangleSplitter::Fits(vertices, indices, c.texels, c.texels, c.limit), c.fits);

        std::vector<DeviceVertex> outV;
        std::vector<int> outI;
        TriangleSplitter::Split(vertices, indices, c.texels, c.texels, c.limit, outV, outI);
        EXPECT_TRUE(TriangleSplitter::Fits(outV, outI, c.texels, c.texels, c.limit));
        if (c.fits) {
            EXPECT_EQ(outI.size(), 3u);
        }

        // The pieces tile the triangle: same total area, same winding, and each piece's corners
        // carry the texture coordinates the whole triangle's affine map gives them.
        const double whole = SignedArea(c.a, c.b, c.c);
        double sum = 0;
        for (std::size_t t = 0; t + 2 < outI.size(); t += 3) {
            const DeviceVertex &p = outV[outI[t]], &q = outV[outI[t + 1]], &r = outV[outI[t + 2]];
            const double piece = SignedArea(p, q, r);
            EXPECT_GT(piece * whole, 0);
            sum += piece;
            for (const DeviceVertex* corner : {&p, &q, &r}) {
                // Barycentric weights of the corner in the whole triangle.
                const double wa = SignedArea(*corner, c.b, c.c) / whole,
                             wb = SignedArea(c.a, *corner, c.c) / whole;
                const double wc = 1 - wa - wb;
                EXPECT_NEAR(corner->u, wa * c.a.u + wb * c.b.u + wc * c.c.u, 1e-4);
                EXPECT_NEAR(corner->v, wa * c.a.v + wb * c.b.v + wc * c.c.v, 1e-4);
                // No point is added on an edge: a neighbour across it would meet a different edge
                // (a hairline gap once rasterised). A corner is an old corner or lies inside.
                const bool oldCorner = std::max({wa, wb, wc}) > 1 - 1e-9;
                EXPECT_TRUE(oldCorner || std::min({wa, wb, wc}) > 1e-6)
                    << "a point on an edge at " << corner->x << "," << corner->y;
            }
        }
        EXPECT_NEAR(sum, whole, std::fabs(whole) * 1e-5);
    }
}

TEST(TriangleSplitterTest, TriangleThatIsNotANumberIsPassedOnOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<DeviceVertex> vertices = {V(nan, 0, 0, 0), V(4000, 0, 1, 0), V(0, 4000, 0, 1)};
    const std::vector<int> indices = {0, 1, 2};
    std::vector<DeviceVertex> outV;
    std::vector<int> outI;
    TriangleSplitter::Split(vertices, indices, 4096, 4096, 1 << 20, outV, outI);
    EXPECT_EQ(outI.size(), 3u);
}

// A rectangle the renderer copies as an image never reaches its triangle arithmetic, so it stays
// whole (and keeps the shared corners that make it a copy); anything that is not such a copy is cut.
TEST(TriangleSplitterTest, RectanglesCopiedWholeAreLeftAndOthersCut) {
    const engine::Color32 white{255, 255, 255, 255}, grey{200, 200, 200, 255};
    auto corner = [](float x, float y, float u, float v, engine::Color32 c) {
        DeviceVertex d = V(x, y, u, v);
        d.color = c;
        return d;
    };
    struct Case {
        const char* name;
        std::vector<DeviceVertex> vertices;
        std::vector<int> indices;
        bool keptWhole;
    };
    const std::vector<DeviceVertex> card = {corner(0, 0, 0, 0, white), corner(1500, 0, 1, 0, white),
                                            corner(1500, 1080, 1, 1, white), corner(0, 1080, 0, 1, white)};
    const Case cases[] = {
        {"upright card", card, {0, 1, 2, 0, 2, 3}, true},
        {"upright card, second triangle from the far corner", card, {0, 1, 2, 2, 3, 0}, true},
        {"mirrored",
         {corner(0, 0, 1, 0, white), corner(1500, 0, 0, 0, white), corner(1500, 1080, 0, 1, white),
          corner(0, 1080, 1, 1, white)},
         {0, 1, 2, 0, 2, 3},
         true},
        {"a quarter turn",
         {corner(0, 0, 0, 0, white), corner(1500, 0, 0, 1, white), corner(1500, 1080, 1, 1, white),
          corner(0, 1080, 1, 0, white)},
         {0, 1, 2, 0, 2, 3},
         true},
        {"a corner of another colour",
         {card[0], card[1], corner(1500, 1080, 1, 1, grey), card[3]},
         {0, 1, 2, 0, 2, 3},
         false},
        {"corners not shared",
         {card[0], card[1], card[2], card[0], card[2], card[3]},
         {0, 1, 2, 3, 4, 5},
         false},
        {"the other diagonal shared", card, {0, 1, 3, 1, 2, 3}, false},
        // The renderer copies only pairs whose shared diagonal runs from the top-left corner.
        {"shared diagonal from the top-right corner",
         {card[1], card[2], card[3], card[0]},
         {0, 1, 2, 0, 2, 3},
         false},
        {"shared diagonal from the bottom-right corner",
         {card[2], card[3], card[0], card[1]},
         {0, 1, 2, 0, 2, 3},
         true},
        {"a slanted texture",
         {card[0], card[1], corner(1500, 1080, 0.9f, 1, white), card[3]},
         {0, 1, 2, 0, 2, 3},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DeviceVertex> outV;
        std::vector<int> outI;
        EXPECT_EQ(TriangleSplitter::Fits(c.vertices, c.indices, 1024, 1024, 1 << 26), c.keptWhole);
        TriangleSplitter::Split(c.vertices, c.indices, 1024, 1024, 1 << 26, outV, outI);
        if (c.keptWhole) {
            EXPECT_EQ(outI, c.indices);
        } else {
            EXPECT_GT(outI.size(), c.indices.size());
        }
    }
}

// Around a cut triangle, the small triangles of the same draw keep their shared corners.
TEST(TriangleSplitterTest, SmallTrianglesBesideACutOneKeepTheirIndices) {
    const std::vector<DeviceVertex> vertices = {V(0, 0, 0, 0), V(8, 0, 1, 0),       V(8, 8, 1, 1),
                                                V(0, 8, 0, 1), V(1500, 0, 1, 0.5f), V(0, 1080, 0, 0.9f)};
    const std::vector<int> indices = {0, 1, 2, 0, 4, 5, 0, 2, 3};
    std::vector<DeviceVertex> outV;
    std::vector<int> outI;
    TriangleSplitter::Split(vertices, indices, 1024, 1024, 1 << 26, outV, outI);
    ASSERT_GT(outI.size(), 9u);
    EXPECT_EQ(std::vector<int>(outI.begin(), outI.begin() + 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(std::vector<int>(outI.end() - 3, outI.end()), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(TriangleSplitter::Fits(outV, outI, 1024, 1024, 1 << 26));
}

}  // namespace
