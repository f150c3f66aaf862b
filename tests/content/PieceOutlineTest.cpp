/*
 * Measures piece outlines as closed polygons around a unit cell with corners at (0,0) and (1,1)
 * and y pointing up. The interlock tests turn cell types into edge kinds and those into outlines,
 * shift one piece into its neighbour's cell, cut the shared side out of both and compare the two
 * runs point by point. The other tests check winding and self-crossing, the balance of tab and
 * blank areas, the knob's proportions, and the edge kinds each type gets.
 */
#include "content/puzzle/PieceOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "OutlineGeometry.h"

namespace jigsaw {
namespace {

using testing_geometry::Cross;
using testing_geometry::kTypes;
using testing_geometry::SignedArea;

// True only for a proper crossing: each segment's ends must lie strictly on opposite sides of the
// other's line. For (0,0)-(1,1) against (0,1)-(1,0) the four values are -1, 1, 1, -1, so they
// cross. Segments that merely touch or lie on one line yield a zero and do not count.
bool SegmentsCross(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The points of one side of the outline in outline order: the cyclic run from corner `from` to
// corner `to`, both included.
std::vector<OutlinePoint> SideRun(const std::vector<OutlinePoint>& outline, OutlinePoint from,
                                  OutlinePoint to) {
    const size_t n = outline.size();
    // Corners are matched by exact float equality, so an outline must contain them unrounded. A
    // missing corner records a failure and falls back to index 0, and the test carries on from
    // there.
    auto at = [&](OutlinePoint c) {
        for (size_t i = 0; i < n; ++i)
            if (outline[i].x == c.x && outline[i].y == c.y) return i;
        ADD_FAILURE() << "corner (" << c.x << ", " << c.y << ") missing";
        return size_t{0};
    };
    std::vector<OutlinePoint> run;
    const size_t end = at(to);
    // The run may pass the end of the array: from index 5 to index 1 in an outline of 7 points it
    // collects 5, 6, 0, 1.
    for (size_t i = at(from);; i = (i + 1) % n) {
        run.push_back(outline[i]);
        if (i == end || run.size() > n) break;
    }
    return run;
}

struct Joint {
    const char* first;   // left or upper piece
    const char* second;  // right or lower piece
};

// Every horizontal and vertical pairing that grids of 2 x 2 and up produce.
const Joint kHorizontal[] = {{"TL", "T"}, {"T", "T"}, {"T", "TR"}, {"TL", "TR"}, {"L", "C"},  {"C", "C"},
                             {"C", "R"},  {"L", "R"}, {"BL", "B"}, {"B", "B"},   {"B", "BR"}, {"BL", "BR"}};
// L over L needs at least four rows, while TL over BL occurs only with exactly two.
const Joint kVertical[] = {{"TL", "L"}, {"L", "L"}, {"L", "BL"}, {"TL", "BL"}, {"T", "C"},  {"C", "C"},
                           {"C", "B"},  {"T", "B"}, {"TR", "R"}, {"R", "R"},   {"R", "BR"}, {"TR", "BR"}};

// Takes both runs by value because b is reversed in place. The size check must come first and be
// fatal, since the loop indexes b by a's length.
void ExpectSameCurve(std::vector<OutlinePoint> a, std::vector<OutlinePoint> b) {
    ASSERT_EQ(a.size(), b.size());
    // Two flat sides would match trivially with just their two corners, so a run needs points
    // between them.
    ASSERT_GT(a.size(), 2u) << "a joint must carry a tab, not a flat edge";
    std::reverse(b.begin(), b.end());  // neighbours walk their shared edge in opposite directions
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-6) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-6) << i;
    }
}

TEST(PieceOutlineTest, SideBySideNeighboursInterlockExactly) {
    for (const Joint& joint : kHorizontal) {
        SCOPED_TRACE(std::string(joint.first) + " | " + joint.second);
        const auto left = PieceOutline::Build(PieceOutline::EdgesForType(joint.first));
        auto right = PieceOutline::Build(PieceOutline::EdgesForType(joint.second));
        for (OutlinePoint& p : right) p.x += 1.0f;  // the right neighbour's cell
        // Both outlines run anticlockwise, so the left piece climbs the shared side from (1,0) to
        // (1,1) while the shifted right piece descends it.
        ExpectSameCurve(SideRun(left, {1, 0}, {1, 1}), SideRun(right, {1, 1}, {1, 0}));
    }
}

TEST(PieceOutlineTest, StackedNeighboursInterlockExactly) {
    for (const Joint& joint : kVertical) {
        SCOPED_TRACE(std::string(joint.first) + " over " + joint.second);
        const auto upper = PieceOutline::Build(PieceOutline::EdgesForType(joint.first));
        auto lower = PieceOutline::Build(PieceOutline::EdgesForType(joint.second));
        for (OutlinePoint& p : lower) p.y -= 1.0f;  // the cell below
        // After the shift the lower piece's top corners (1,1) and (0,1) sit at (1,0) and (0,0),
        // the ends of the upper piece's bottom side.
        ExpectSameCurve(SideRun(upper, {0, 0}, {1, 0}), SideRun(lower, {1, 0}, {0, 0}));
    }
}

TEST(PieceOutlineTest, EveryOutlineIsSimpleAndCounterClockwise) {
    for (const char* type : kTypes) {
        SCOPED_TRACE(type);
        const auto outline = PieceOutline::Build(PieceOutline::EdgesForType(type));
        EXPECT_GT(SignedArea(outline), 0);
        const size_t n = outline.size();
        // Segment i joins point i to the next, wrapping at the end. Each pair is tested once,
        // starting at i + 2 because segment i + 1 shares an endpoint with i.
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 2; j < n; ++j) {
                if (i == 0 && j == n - 1) continue;  // adjacent through the wrap
                ASSERT_FALSE(
                    SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                    << "segments " << i << " and " << j;
            }
    }
}

TEST(PieceOutlineTest, BlanksRemoveExactlyWhatTabsAdd) {
    auto area = [](const char* type) {
        return SignedArea(PieceOutline::Build(PieceOutline::EdgesForType(type)));
    };
    // As many tabs as blanks: the body's area.
    EXPECT_NEAR(area("C"), 1.0, 1e-5);
    EXPECT_NEAR(area("TL"), 1.0, 1e-5);
    // Two tabs (bottom-left corner) add what two blanks (top-right corner) take away.
    EXPECT_GT(area("BL"), 1.05);
    // If a tab has area t, BL measures 1 + 2t and TR 1 - 2t. The bound of 1.05 above requires t
    // over 0.025, so this equality cannot pass with tabs of no area.
    EXPECT_NEAR(area("BL") - 1.0, 1.0 - area("TR"), 1e-5);
}

TEST(PieceOutlineTest, KnobHasComfortableProportionsAndLocks) {
    const auto tab = PieceOutline::EdgeProfile(EdgeKind::Tab);
    float height = 0, headLeft = 1, headRight = 0;
    for (const OutlinePoint& p : tab) height = std::max(height, p.y);
    // Takes the widest extent of the points from just below the head's centre upwards. The start
    // values are reversed, so if no point qualified the width would be -1 and fail the lower
    // bound.
    for (const OutlinePoint& p : tab)
        if (p.y > PieceOutline::kHeadCentre - 0.01f) {
            headLeft = std::min(headLeft, p.x);
            headRight = std::max(headRight, p.x);
        }
    // The narrowest point of the neck, below the head.
    float neck = 1;
    // Slices the knob at rising heights and keeps the smallest gap between the innermost crossings
    // on either side of x = 0.5. A side without a crossing keeps its limit of 0 or 1, which widens
    // the gap and so cannot fake a narrow neck.
    for (float level = 0.02f; level < PieceOutline::kHeadCentre - 0.03f; level += 0.005f) {
        float l = 0, r = 1;
        for (size_t i = 0; i + 1 < tab.size(); ++i) {
            const OutlinePoint a = tab[i], b = tab[i + 1];
            // Skips segments wholly above or below the level, and horizontal ones, which would
            // divide by zero in the interpolation.
            if ((a.y - level) * (b.y - level) > 0 || a.y == b.y) continue;
            // From (0.40, 0) to (0.44, 0.10), level 0.05 is halfway up and gives x = 0.42.
            const float x = a.x + (level - a.y) / (b.y - a.y) * (b.x - a.x);
            if (x < 0.5f)
                l = std::max(l, x);
            else
                r = std::min(r, x);
        }
        neck = std::min(neck, r - l);
    }
    const float head = headRight - headLeft;
    EXPECT_GE(height, 0.2f);
    EXPECT_LE(height, 0.27f);
    EXPECT_GE(head, 0.2f);
    EXPECT_LE(head, 0.25f);
    EXPECT_LT(neck, head - 0.03f) << "the head must overhang its neck so that pieces lock";
    EXPECT_FLOAT_EQ(tab.front().x, 0.0f);
    EXPECT_FLOAT_EQ(tab.back().x, 1.0f);
}

TEST(PieceOutlineTest, BorderEdgesAreFlatAndInnerEdgesAlternate) {
    struct Case {
        const char* type;
        EdgeKind top, right, bottom, left;
    };
    // Inside the grid, top and right are tabs while bottom and left are blanks; a side on the
    // picture's border is flat. A right tab therefore meets the neighbour's left blank, and a
    // bottom blank receives the tab of the piece below.
    const Case cases[] = {
        {"TL", EdgeKind::Flat, EdgeKind::Tab, EdgeKind::Blank, EdgeKind::Flat},
        {"T", EdgeKind::Flat, EdgeKind::Tab, EdgeKind::Blank, EdgeKind::Blank},
        {"TR", EdgeKind::Flat, EdgeKind::Flat, EdgeKind::Blank, EdgeKind::Blank},
        {"L", EdgeKind::Tab, EdgeKind::Tab, EdgeKind::Blank, EdgeKind::Flat},
        {"C", EdgeKind::Tab, EdgeKind::Tab, EdgeKind::Blank, EdgeKind::Blank},
        {"R", EdgeKind::Tab, EdgeKind::Flat, EdgeKind::Blank, EdgeKind::Blank},
        {"BL", EdgeKind::Tab, EdgeKind::Tab, EdgeKind::Flat, EdgeKind::Flat},
        {"B", EdgeKind::Tab, EdgeKind::Tab, EdgeKind::Flat, EdgeKind::Blank},
        {"BR", EdgeKind::Tab, EdgeKind::Flat, EdgeKind::Flat, EdgeKind::Blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const PieceEdges e = PieceOutline::EdgesForType(c.type);
        EXPECT_EQ(e.top, c.top);
        EXPECT_EQ(e.right, c.right);
        EXPECT_EQ(e.bottom, c.bottom);
        EXPECT_EQ(e.left, c.left);
    }
}

}  // namespace
}  // namespace jigsaw
