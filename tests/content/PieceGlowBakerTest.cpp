#include "content/puzzle/PieceGlowBaker.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace jigsaw {
namespace {

constexpr int kPpu = 64;
constexpr float kWidth = 0.04f;

engine::Color32 Under(const GlowMask& g, float x, float y) {
    return g.image.At(static_cast<int>((x - g.min.x) * kPpu), static_cast<int>((g.max.y - y) * kPpu));
}

bool Near(engine::Color32 seen, engine::Color32 expected, int tolerance) {
    return std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
           std::abs(seen.b - expected.b) <= tolerance;
}

TEST(PieceGlowBakerTest, ALineOnTheEdgeInAHaloThatFadesOutwardAndNothingInsideOrAtTheBorder) {
    // The flat stretch of the left edge (y 0.85), then at mid height a tab's head on the right
    // edge, the inside of a blank on the left and a flat right edge: the glow follows the outline
    // wherever it runs.
    struct Case {
        const char* type;
        float edgeX;    // where the outline crosses y = 0.5
        float outward;  // which way is out of the piece there
    };
    const float head = PieceOutline::kHeadCentre + PieceOutline::kHeadRadius;
    const Case cases[] = {{"C", 1.0f + head, 1.0f}, {"C", head, -1.0f}, {"R", 1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const GlowMask g =
            PieceGlowBaker::Bake(PieceOutline::Build(PieceOutline::EdgesForType(c.type)), kPpu, kWidth);
        ASSERT_GT(g.image.width, kPpu);
        EXPECT_EQ(Under(g, 0.5f, 0.45f).a, 0) << "the body's middle is left to the picture";
        const engine::Color32 line = Under(g, 0.0f, 0.85f);
        EXPECT_GT(line.a, 220);
        EXPECT_TRUE(Near(line, PieceGlowBaker::kLine, 30));
        // Outwards across the halo, fading step by step to nothing.
        int last = 256;
        for (float x = -0.03f; x > -0.2f; x -= 0.02f) {
            const engine::Color32 halo = Under(g, x, 0.85f);
            EXPECT_LE(halo.a, last) << x;
            last = halo.a;
        }
        EXPECT_GT(Under(g, -0.05f, 0.85f).a, 30) << "the halo spreads beyond the line";
        EXPECT_LT(last, 10);
        // The same line where the edge bends round a tab or a blank.
        EXPECT_GT(Under(g, c.edgeX - c.outward * 0.005f, 0.5f).a, 200);
        for (int x = 0; x < g.image.width; ++x) {
            EXPECT_EQ(g.image.At(x, 0).a, 0);
            EXPECT_EQ(g.image.At(x, g.image.height - 1).a, 0);
        }
        for (int y = 0; y < g.image.height; ++y) {
            EXPECT_EQ(g.image.At(0, y).a, 0);
            EXPECT_EQ(g.image.At(g.image.width - 1, y).a, 0);
        }
    }
}

}  // namespace
}  // namespace jigsaw
