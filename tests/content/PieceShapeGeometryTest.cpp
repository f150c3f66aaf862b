/*
 * Checks the triangles and vertices that piece shapes are made of, mainly by signed area. The
 * triangulation is tried first on plain polygons, then the finished mesh of each cell type is
 * compared with the outline it carries. The sign of each triangle shows its winding, and the sum
 * shows whether the polygon is covered. The remaining tests pin the mapping from picture space to
 * template position and texture coordinates, and the shading of the bevel.
 */
#include "content/puzzle/PieceShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "OutlineGeometry.h"
#include "content/puzzle/EarClipping.h"

namespace jigsaw {
namespace {

using testing_geometry::kTypes;

double PolygonArea(const std::vector<OutlinePoint>& poly) {
    return testing_geometry::SignedArea(poly);
}

// Keeps the sign: (0,0), (1,0), (0,1) gives 0.5, and swapping two of the points gives -0.5.
double TriangleArea(OutlinePoint a, OutlinePoint b, OutlinePoint c) {
    return testing_geometry::Cross(a, b, c) / 2;
}

// The sign check matters as much as the sum, because a flipped triangle could cancel out an
// overlap elsewhere. The comb, for example, must total 4.5: a 3 by 2 block less two notches of
// 0.75 each.
TEST(EarClippingTest, CoversConcaveAndCollinearPolygonsWithoutFlippedTriangles) {
    struct Case {
        const char* name;
        std::vector<OutlinePoint> polygon;
    };
    const Case cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"comb",
         {{0, 0},
          {3, 0},
          {3, 2},
          {2.5f, 2},
          {2.5f, 0.5f},
          {2, 0.5f},
          {2, 2},
          {1, 2},
          {1, 0.5f},
          {0.5f, 0.5f},
          {0.5f, 2},
          {0, 2}}},
        {"collinear run", {{0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {"piece outline", PieceOutline::Build(PieceOutline::EdgesForType("C"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint32_t> tris = EarClipping::Triangulate(c.polygon);
        ASSERT_EQ(tris.size() % 3, 0u);
        // A polygon of n points splits into n - 2 triangles, so the square allows two. Fewer are
        // accepted, as points on a straight run need not yield triangles with area.
        EXPECT_LE(tris.size() / 3, c.polygon.size() - 2);
        double covered = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const double a = TriangleArea(c.polygon[tris[t]], c.polygon[tris[t + 1]], c.polygon[tris[t + 2]]);
            EXPECT_GE(a, 0) << "triangle " << t / 3 << " is flipped";
            covered += a;
        }
        EXPECT_NEAR(covered, PolygonArea(c.polygon), 1e-6);
    }
}

TEST(PieceShapeGeometryTest, SurfaceCoversTheOutlineExactlyOnce) {
    for (const char* type : kTypes) {
        SCOPED_TRACE(type);
        const PieceShapeGeometry g = PieceShapeBuilder::Build(type);
        ASSERT_EQ(g.indices.size() % 3, 0u);
        // Template axes mirror x, so every triangle turns clockwise there; the sum of the
        // triangles' areas equals the outline's only when none overlap or is flipped.
        double covered = 0;
        for (size_t t = 0; t < g.indices.size(); t += 3) {
            const ShapeVertex &a = g.vertices[g.indices[t]], &b = g.vertices[g.indices[t + 1]],
                              &c = g.vertices[g.indices[t + 2]];
            const double area = TriangleArea({a.x, a.y}, {b.x, b.y}, {c.x, c.y});
            // Clockwise triangles have negative area; the tiny allowance absorbs rounding in
            // triangles that are almost flat.
            EXPECT_LE(area, 1e-12) << "triangle " << t / 3;
            covered -= area;
        }
        const double body = PieceShapeBuilder::kBodySize;
        // The outline is in cell units and the mesh in template units, so area scales by the
        // square of the body size. With a body of about 0.03992, an outline of area 1 covers about
        // 0.001594.
        EXPECT_NEAR(covered, PolygonArea(g.outline) * body * body, 1e-9);
    }
}

TEST(PieceShapeGeometryTest, BodyLiesLeftAndBelowTheOriginWithTheTopLeftFifthOfThePicture) {
    struct Case {
        OutlinePoint picture;
        float x, y, u, v;
    };
    // The rows follow x = -s * px, y = s * (py - 1), u = px / 5 and v = 0.8 + py / 5. The tab tip
    // at (1.25, 0.5) thus gets u = 0.25 and v = 0.9, beyond the body's own fifth of the picture.
    const float s = PieceShapeBuilder::kBodySize;
    const Case cases[] = {
        {{0, 1}, 0, 0, 0, 1},                                 // top-left corner: the origin
        {{1, 1}, -s, 0, 0.2f, 1},                             // top-right
        {{0, 0}, 0, -s, 0, 0.8f},                             // bottom-left
        {{1, 0}, -s, -s, 0.2f, 0.8f},                         // bottom-right
        {{1.25f, 0.5f}, -1.25f * s, -0.5f * s, 0.25f, 0.9f},  // tip of a right tab: the picture beyond
    };
    for (const Case& c : cases) {
        const ShapeVertex v = PieceShapeBuilder::ToTemplate(c.picture);
        EXPECT_NEAR(v.x, c.x, 1e-7);
        EXPECT_NEAR(v.y, c.y, 1e-7);
        EXPECT_NEAR(v.u, c.u, 1e-7);
        EXPECT_NEAR(v.v, c.v, 1e-7);
    }
    EXPECT_NEAR(s * 5.01f / 0.2f, 1.0f, 1e-6) << "the piece set's scale makes the body one cell";
}

TEST(PieceShapeGeometryTest, BevelLightsTheUpperLeftEdgesAndShadesTheLowerRight) {
    const PieceShapeGeometry g = PieceShapeBuilder::Build("C");
    const size_t n = g.outline.size();
    // The first n vertices form the outer ring in outline order, and the next n form the inner
    // ring, so vertex i belongs to outline point i.
    ASSERT_EQ(g.vertices.size(), 2 * n);
    struct Corner {
        OutlinePoint at;
        float shade;
    };
    // Corners face diagonally: straight at the light, straight away, or across it.
    const Corner corners[] = {{{0, 1}, 1}, {{1, 0}, -1}, {{1, 1}, 0}, {{0, 0}, 0}};
    // The expected shades equal the dot product of a corner's outward diagonal with the direction
    // to the upper left, taken in picture space before x is mirrored: 1 at (0,1), -1 at (1,0) and
    // 0 at the other two.
    for (const Corner& corner : corners) {
        bool found = false;
        for (size_t i = 0; i < n; ++i)
            if (g.outline[i].x == corner.at.x && g.outline[i].y == corner.at.y) {
                EXPECT_NEAR(g.vertices[i].shade, corner.shade, 1e-5) << corner.at.x << "," << corner.at.y;
                found = true;
            }
        // Without this, a corner absent from the outline would skip its shade check unnoticed.
        EXPECT_TRUE(found);
    }
    for (size_t i = 0; i < n; ++i) {
        EXPECT_GE(g.vertices[i].shade, -1.0f);
        EXPECT_LE(g.vertices[i].shade, 1.0f);
        EXPECT_EQ(g.vertices[n + i].shade, 0.0f) << "the inner ring is neutral";
    }
}

}  // namespace
}  // namespace jigsaw
