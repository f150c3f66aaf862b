#include "content/puzzle/PieceShadowBaker.h"

#include <gtest/gtest.h>

namespace jigsaw {
namespace {

constexpr int kPpu = 64;
constexpr float kBlur = 0.12f;

// The mask pixel under a picture-space point.
uint8_t Under(const ShadowMask& m, float x, float y) {
    const int px = static_cast<int>((x - m.min.x) * kPpu);
    const int py = static_cast<int>((m.max.y - y) * kPpu);
    return m.At(px, py);
}

TEST(PieceShadowBakerTest, ShadowIsSolidInsideSoftAtTheOutlineAndClearAtTheBorder) {
    const ShadowMask m =
        PieceShadowBaker::Bake(PieceOutline::Build(PieceOutline::EdgesForType("C")), kPpu, kBlur);
    ASSERT_GT(m.width, kPpu);
    ASSERT_EQ(m.alpha.size(), static_cast<size_t>(m.width) * m.height);
    EXPECT_GE(Under(m, 0.5f, 0.5f), 250);
    const uint8_t atEdge = Under(m, 0.0f, 0.85f);  // on the flat stretch of the left edge
    EXPECT_GT(atEdge, 80);
    EXPECT_LT(atEdge, 180);
    // Fading outward, step by step.
    uint8_t last = 255;
    for (float x = 0.3f; x > -0.3f; x -= 0.05f) {
        const uint8_t a = Under(m, x, 0.85f);
        EXPECT_LE(a, last) << x;
        last = a;
    }
    for (int x = 0; x < m.width; ++x) {
        EXPECT_EQ(m.At(x, 0), 0);
        EXPECT_EQ(m.At(x, m.height - 1), 0);
    }
    for (int y = 0; y < m.height; ++y) {
        EXPECT_EQ(m.At(0, y), 0);
        EXPECT_EQ(m.At(m.width - 1, y), 0);
    }
}

TEST(PieceShadowBakerTest, ShadowFollowsTabsAndBlanks) {
    struct Case {
        const char* type;
        bool rightTabShadowed;   // the head of a tab on the right edge
        bool leftBlankShadowed;  // inside a blank on the left edge
    };
    const Case cases[] = {{"C", true, false}, {"R", false, false}, {"TL", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const ShadowMask m =
            PieceShadowBaker::Bake(PieceOutline::Build(PieceOutline::EdgesForType(c.type)), kPpu, 0.04f);
        const float head = 1.0f + PieceOutline::kHeadCentre;
        EXPECT_EQ(Under(m, head, 0.5f) > 200, c.rightTabShadowed);
        EXPECT_EQ(Under(m, PieceOutline::kHeadCentre, 0.5f) > 200, c.leftBlankShadowed);
    }
}

}  // namespace
}  // namespace jigsaw
