// Upright quads as the software renderer copies them: corners found whatever the vertex order, the
// copied diagonal, and a repeating texture cut into one rectangle per tile.
#include "engine/render/UprightQuad.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::DeviceVertex;
using engine::PixelRect;
using engine::UprightQuad;

DeviceVertex V(float x, float y, float u, float v) {
    return {x, y, {255, 255, 255, 255}, u, v};
}

TEST(UprightQuadTest, CornersAreFoundInAnyOrderAndOnlyForUprightRectangles) {
    // Every upright case below reorders these four corners of one 40 x 60 rectangle, so the checks
    // in the loop can use fixed numbers.
    const DeviceVertex tl = V(10, 20, 0, 0), tr = V(50, 20, 1, 0), br = V(50, 80, 1, 1), bl = V(10, 80, 0, 1);
    struct Case {
        const char* name;
        std::array<DeviceVertex, 4> quad;
        bool upright;
    };
    // The crossed order counts as upright because only the positions matter, not the path around
    // them. A flat quad is refused, and so is one that repeats a corner, since the bottom left is
    // then missing.
    const Case cases[] = {
        {"clockwise from the top left", {tl, tr, br, bl}, true},
        {"anticlockwise from the top right", {tr, tl, bl, br}, true},
        {"from the bottom right", {br, bl, tl, tr}, true},
        {"crossed order", {tl, br, tr, bl}, true},
        {"turned a little", {V(10, 20, 0, 0), V(50, 24, 1, 0), V(46, 84, 1, 1), V(6, 80, 0, 1)}, false},
        {"no height", {V(10, 20, 0, 0), V(50, 20, 1, 0), V(50, 20, 1, 1), V(10, 20, 0, 1)}, false},
        {"one corner twice", {tl, tr, br, tr}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corners = UprightQuad::Of(c.quad);
        ASSERT_EQ(corners.has_value(), c.upright);
        // A refused quad has no corners to look into.
        if (!corners) continue;
        // The corners are indices into the quad that was passed in, not copies of its vertices, so
        // they are only meaningful together with that same quad.
        EXPECT_EQ(c.quad[corners->topLeft].x, 10);
        EXPECT_EQ(c.quad[corners->topLeft].y, 20);
        EXPECT_EQ(c.quad[corners->bottomRight].x, 50);
        EXPECT_EQ(c.quad[corners->bottomRight].y, 80);
        EXPECT_EQ(c.quad[corners->topRight].y, 20);
        EXPECT_EQ(c.quad[corners->bottomLeft].x, 10);
        // The triangles share the top-left and bottom-right corners, the pair the renderer copies.
        const std::array<int, 6> t = corners->CopiedTriangles();
        EXPECT_EQ(t[0], corners->topLeft);
        EXPECT_EQ(t[2], corners->bottomRight);
        EXPECT_EQ(t[3], corners->topLeft);
        EXPECT_EQ(t[4], corners->bottomRight);
    }
}

TEST(UprightQuadTest, ATextureIsUprightWhenItRunsAlongTheSides) {
    struct Case {
        const char* name;
        std::array<DeviceVertex, 4> quad;
        bool upright;
    };
    // Upright asks that u change only from left to right and v only from top to bottom; either may
    // run backwards, so mirrored and upside down pass. In the quarter turn u grows downwards
    // instead. In the slanted case the right side has u = 1 at the top but 0.9 at the bottom.
    const Case cases[] = {
        {"plain", {V(0, 0, 0, 0), V(8, 0, 1, 0), V(8, 8, 1, 1), V(0, 8, 0, 1)}, true},
        {"mirrored", {V(0, 0, 1, 0), V(8, 0, 0, 0), V(8, 8, 0, 1), V(0, 8, 1, 1)}, true},
        {"upside down", {V(0, 0, 0, 1), V(8, 0, 1, 1), V(8, 8, 1, 0), V(0, 8, 0, 0)}, true},
        {"a quarter turn", {V(0, 0, 0, 0), V(8, 0, 0, 1), V(8, 8, 1, 1), V(0, 8, 1, 0)}, false},
        {"slanted", {V(0, 0, 0, 0), V(8, 0, 1, 0), V(8, 8, 0.9f, 1), V(0, 8, 0, 1)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corners = UprightQuad::Of(c.quad);
        ASSERT_TRUE(corners);
        EXPECT_EQ(corners->TextureUpright(c.quad), c.upright);
    }
}

TEST(UprightQuadTest, ARepeatingTextureIsCutIntoOneRectanglePerTileInTheClip) {
    struct Tile {
        // The rectangle in pixels, then the texture coordinates at its top-left and bottom-right
        // corners.
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    struct Case {
        const char* name;
        std::array<DeviceVertex, 4> quad;
        PixelRect clip;
        std::vector<Tile> tiles;
    };
    const PixelRect screen{0, 0, 1000, 1000};
    // Tiles come row by row, each with coordinates brought back to 0 to 1. In the offset case 200
    // pixels carry two repeats, 100 each, and start half way through one, so the cuts fall at 50
    // and 150. Mirrored tiles run from u = 1 down to 0. With edges between pixels, 0.4, 50.2 and
    // 100.4 become 0, 50 and 100, while the coordinates stay at whole tiles.
    const Case cases[] = {
        {"three tiles across, two down",
         {V(0, 0, 0, 0), V(300, 0, 3, 0), V(300, 200, 3, 2), V(0, 200, 0, 2)},
         screen,
         {{0, 0, 100, 100, 0, 0, 1, 1},
          {100, 0, 200, 100, 0, 0, 1, 1},
          {200, 0, 300, 100, 0, 0, 1, 1},
          {0, 100, 100, 200, 0, 0, 1, 1},
          {100, 100, 200, 200, 0, 0, 1, 1},
          {200, 100, 300, 200, 0, 0, 1, 1}}},
        {"offset by half a tile",
         {V(0, 0, 0.5f, 0), V(200, 0, 2.5f, 0), V(200, 100, 2.5f, 1), V(0, 100, 0.5f, 1)},
         screen,
         {{0, 0, 50, 100, 0.5f, 0, 1, 1},
          {50, 0, 150, 100, 0, 0, 1, 1},
          {150, 0, 200, 100, 0, 0.0f, 0.5f, 1}}},
        {"mirrored",
         {V(0, 0, 2, 0), V(200, 0, 0, 0), V(200, 100, 0, 1), V(0, 100, 2, 1)},
         screen,
         {{0, 0, 100, 100, 1, 0, 0, 1}, {100, 0, 200, 100, 1, 0, 0, 1}}},
        {"only what the clip shows",
         {V(-1000, -1000, 0, 0), V(1000, -1000, 20, 0), V(1000, 1000, 20, 20), V(-1000, 1000, 0, 20)},
         {50, 0, 50, 100},
         {{50, 0, 100, 100, 0.5f, 0, 1, 1}}},
        {"wholly outside the clip",
         {V(0, 0, 0, 0), V(10, 0, 1, 0), V(10, 10, 1, 1), V(0, 10, 0, 1)},
         {20, 20, 5, 5},
         {}},
        // Edges between pixels land on whole pixels, and neighbouring tiles on the same one.
        {"edges between pixels",
         {V(0.4f, 0, 0, 0), V(100.4f, 0, 2, 0), V(100.4f, 10, 2, 1), V(0.4f, 10, 0, 1)},
         screen,
         {{0, 0, 50, 10, 0, 0, 1, 1}, {50, 0, 100, 10, 0, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corners = UprightQuad::Of(c.quad);
        ASSERT_TRUE(corners);
        std::vector<DeviceVertex> out;
        // The 64 limits the tiles that show in the clip, not those of the whole quad: the clipped
        // case has 20 x 20 = 400 repeats, yet succeeds with one tile. There the clip starts at x =
        // 50, which is u = 10.5 and so 0.5 within its tile. A quad wholly outside the clip also
        // succeeds, with no tiles, which is different from being refused.
        ASSERT_TRUE(corners->CutIntoTiles(c.quad, c.clip, 64, out));
        ASSERT_EQ(out.size(), c.tiles.size() * 4);
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            SCOPED_TRACE("tile " + std::to_string(i));
            const Tile& t = c.tiles[i];
            // Each tile takes four vertices in a row, so offset 0 is its top left and offset 2 the
            // opposite corner.
            const DeviceVertex *tl = &out[i * 4], *br = &out[i * 4 + 2];
            EXPECT_FLOAT_EQ(tl->x, t.x0);
            EXPECT_FLOAT_EQ(tl->y, t.y0);
            EXPECT_FLOAT_EQ(br->x, t.x1);
            EXPECT_FLOAT_EQ(br->y, t.y1);
            EXPECT_NEAR(tl->u, t.u0, 1e-4);
            EXPECT_NEAR(tl->v, t.v0, 1e-4);
            EXPECT_NEAR(br->u, t.u1, 1e-4);
            EXPECT_NEAR(br->v, t.v1, 1e-4);
            // Corners in order from the top-left, clockwise on screen.
            EXPECT_FLOAT_EQ(out[i * 4 + 1].x, t.x1);
            EXPECT_FLOAT_EQ(out[i * 4 + 1].y, t.y0);
            EXPECT_FLOAT_EQ(out[i * 4 + 3].x, t.x0);
            EXPECT_FLOAT_EQ(out[i * 4 + 3].y, t.y1);
        }
    }
}

TEST(UprightQuadTest, ATextureThatCannotBeCutIntoUprightTilesIsRefused) {
    struct Case {
        const char* name;
        std::array<DeviceVertex, 4> quad;
        int maxTiles;
    };
    // The quarter turn would need only 2 x 2 tiles, far below 64, so the turn alone must cause its
    // refusal. The second quad is upright and lies wholly in the clip, but its 10 x 10 = 100 tiles
    // are too many.
    const Case cases[] = {
        {"a quarter turn", {V(0, 0, 0, 0), V(8, 0, 0, 2), V(8, 8, 2, 2), V(0, 8, 2, 0)}, 64},
        {"more tiles than allowed",
         {V(0, 0, 0, 0), V(100, 0, 10, 0), V(100, 100, 10, 10), V(0, 100, 0, 10)},
         64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corners = UprightQuad::Of(c.quad);
        ASSERT_TRUE(corners);
        std::vector<DeviceVertex> out;
        EXPECT_FALSE(corners->CutIntoTiles(c.quad, {0, 0, 1000, 1000}, c.maxTiles, out));
        // A refusal must leave no tiles behind, so a caller can fall back to drawing the quad
        // another way with the same list.
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
