// How pieces look as a player handles them on a half-solved 8 x 8 board (a saved puzzle with its
// top half in place, continued): a loose piece casts a small soft shadow that goes where it goes,
// a held one a larger shadow, a placed one lies flat; a placement flares an outline glow that
// passes to the placed neighbours and fades, and a join flares a smaller one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "puzzle/GridPosition.h"
#include "puzzle/PieceLook.h"

namespace e2e {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kPanel = "Canvas/GamePanel/";

float Brightness(Color32 c) {
    return (static_cast<float>(c.r) + static_cast<float>(c.g) + static_cast<float>(c.b)) / 3.0f;
}

int Difference(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

std::shared_ptr<engine::Texture2D> FlatPicture(std::uint8_t level) {
    return std::make_shared<engine::Texture2D>(engine::Image(64, 64, {level, level, level, 255}));
}

std::vector<jigsaw::GridPosition> TopHalf() {
    std::vector<jigsaw::GridPosition> cells;
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 8; ++x) cells.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return cells;
}

class LookRoad {
public:
    LookRoad() : game(540, 960), player(game) {}

    /// The saved half-solved puzzle continued, zoomed in on the board's empty lower half so that a
    /// few pixels are a small part of a cell.
    void Continue(std::shared_ptr<engine::Texture2D> picture = PuzzlePlayer::GradientPicture()) {
        player.Start(8, false, std::move(picture), TopHalf());
        const Vector3 lowerHalf =
            (player.Target(player.PieceAt(4, 6)) + player.Target(player.PieceAt(5, 6))) * 0.5f;
        game.Wheel(player.BoardScreen(lowerHalf), {0, 4});
        game.Seconds(0.3f);
    }
    float Cell() const {
        return player.Target(player.PieceAt(1, 1)).y - player.Target(player.PieceAt(1, 2)).y;
    }
    /// The world point `cells` below the middle of the bottom edge of a piece lying upright with
    /// its origin at `origin`.
    Vector3 UnderBottomEdge(Vector3 origin, float cells) const {
        return origin + Vector3(0.5f, -1.0f - cells, 0) * Cell();
    }
    /// The world point `cells` in from a corner of an upright piece's body along its diagonal
    /// (negative: outside it). The top-left corner is the one the settle grows from, so it stays
    /// put while the piece settles.
    enum class Corner { TopLeft, BottomRight };
    Vector3 InFromCorner(GameObject* piece, Corner corner, float cells) const {
        const Vector3 topLeft = piece->transform()->position();
        if (corner == Corner::TopLeft) return topLeft + Vector3(cells, -cells, 0) * Cell();
        return topLeft + Vector3(1.0f - cells, -1.0f + cells, 0) * Cell();
    }
    Color32 Seen(Vector3 world) const { return game.PixelAt(player.BoardScreen(world)); }
    std::vector<Color32> SeenFrom(GameObject* piece, Corner corner, const std::vector<float>& in) const {
        std::vector<Vector2> points;
        for (float k : in) points.push_back(player.BoardScreen(InFromCorner(piece, corner, k)));
        return game.PixelsAt(points);
    }
    /// What the spots show on each of the next `frames` frames; a screenshot `shot` frames on.
    std::vector<std::vector<Color32>> Watch(GameObject* piece, Corner corner, const std::vector<float>& in,
                                            int frames, const std::string& screenshot = "", int shot = 10) {
        std::vector<std::vector<Color32>> seen;
        for (int f = 0; f < frames; ++f) {
            seen.push_back(SeenFrom(piece, corner, in));
            if (f == shot && !screenshot.empty()) game.Screenshot(screenshot);
            game.Frames(1);
        }
        return seen;
    }

    void ChooseSkin(int index) {
        game.Tap(std::string(kPanel) + "SkinButton");
        game.Seconds(0.6f);
        game.Tap(std::string(kPanel) + "SkinBarArea/SkinBar/SkinChoices/Skin" + std::to_string(index));
        game.Tap(std::string(kPanel) + "SkinButton");
        game.Seconds(0.6f);
    }

    GameHarness game;
    PuzzlePlayer player;
};

TEST(PuzzleLookRoadTest, ALooseShadowFollowsThePieceGrowsWhileHeldAndLeavesItInTheTrayAndInItsCell) {
    LookRoad road;
    road.Continue();
    GameObject* piece = road.player.PieceAt(3, 8);  // a bottom piece: its bottom edge is straight
    const float cell = road.Cell();
    const Vector3 a = road.player.Target(piece) + Vector3(2.0f, 2.0f, 0) * cell;
    const Vector3 b = a + Vector3(1.6f, 0.2f, 0) * cell;
    const Vector3 nearA = road.UnderBottomEdge(a, 0.035f), farA = road.UnderBottomEdge(a, 0.11f);
    const Vector3 nearB = road.UnderBottomEdge(b, 0.035f);
    const Vector3 inCell = road.UnderBottomEdge(road.player.Target(piece), 0.035f);
    // The empty board before the piece comes out of the tray.
    const Color32 cleanNearA = road.Seen(nearA), cleanFarA = road.Seen(farA);
    const Color32 cleanNearB = road.Seen(nearB), cleanInCell = road.Seen(inCell);

    road.player.PullOut(road.player.SlotOf(piece), a);
    road.game.Frames(3);
    ASSERT_TRUE(jigsaw::PieceLook::IsLooseOnBoard(piece));
    const float looseNear = Brightness(road.Seen(nearA)), looseFar = Brightness(road.Seen(farA));
    EXPECT_LT(looseNear, Brightness(cleanNearA) * 0.85f) << "a loose piece casts a shadow just under it";
    EXPECT_NEAR(looseFar, Brightness(cleanFarA), 3.0f) << "a loose piece's shadow is a small one";
    road.game.Screenshot("look-loose-shadow");

    // Held still under the finger: the larger shadow of a piece lifted high.
    road.game.FingerDown(road.player.PieceOnScreen(piece));
    road.game.FingerMove(road.player.PieceOnScreen(piece), 4);
    EXPECT_LT(Brightness(road.Seen(farA)), Brightness(cleanFarA) * 0.9f)
        << "the held piece's shadow falls farther";
    EXPECT_LT(Brightness(road.Seen(nearA)), looseNear) << "the held piece's shadow is darker under it";
    road.game.Screenshot("look-held-shadow");
    road.game.FingerUp();
    road.game.Frames(2);
    EXPECT_NEAR(Brightness(road.Seen(farA)), Brightness(cleanFarA), 3.0f) << "let go, it rests again";
    EXPECT_NEAR(Brightness(road.Seen(nearA)), looseNear, 3.0f);

    // Dragged along, the shadow goes with it and leaves nothing behind.
    road.player.DragPiece(piece, b - a);
    EXPECT_LE(Difference(road.Seen(nearA), cleanNearA), 6) << "the shadow left with the piece";
    EXPECT_LT(Brightness(road.Seen(nearB)), Brightness(cleanNearB) * 0.85f) << "and lies under it again";

    // Into the tray: nothing left on the board.
    road.player.DragIntoTray(piece);
    ASSERT_GE(road.player.SlotOf(piece), 0);
    road.game.Seconds(0.5f);
    EXPECT_LE(Difference(road.Seen(nearB), cleanNearB), 6)
        << "a piece in the tray casts no shadow on the board";

    // Into its cell: it lies flat, with no shadow round it once the placement has played.
    road.player.PullOut(road.player.SlotOf(piece), road.player.Target(piece));
    ASSERT_FALSE(jigsaw::PieceLook::IsLooseOnBoard(piece)) << "the piece was not placed";
    road.game.Seconds(1.5f);
    EXPECT_LE(Difference(road.Seen(inCell), cleanInCell), 6) << "a placed piece casts no shadow";
}

/// The largest difference from `settled` seen at any spot on frames first..last-1.
int LargestChange(const std::vector<std::vector<Color32>>& watched, const std::vector<Color32>& settled,
                  size_t first = 0, size_t last = SIZE_MAX) {
    int largest = 0;
    for (size_t f = first; f < std::min(last, watched.size()); ++f)
        for (size_t i = 0; i < settled.size(); ++i)
            largest = std::max(largest, Difference(watched[f][i], settled[i]));
    return largest;
}

struct GlowCase {
    const char* name;
    std::uint8_t picture;  // the grey of a flat picture
};

class PuzzleLookGlowTest : public ::testing::TestWithParam<GlowCase> {};

TEST_P(PuzzleLookGlowTest, APlacementFlaresAnOutlineThatPassesToItsNeighbourAndFadesAJoinFlaresLess) {
    using Corner = LookRoad::Corner;
    LookRoad road;
    road.Continue(FlatPicture(GetParam().picture));
    // Along the diagonal through a corner: the glow's line lies just inside the edge, its rim
    // just outside; the body's middle only brightens.
    const std::vector<float> across = {-0.05f, -0.03f, -0.015f, 0.0f, 0.015f, 0.03f, 0.05f, 0.07f};
    const std::vector<float> middle = {0.5f};
    const std::string name = GetParam().name;

    // A piece placed alone in its row: the outline flares and is gone within a second.
    GameObject* placed = road.player.PieceAt(3, 7);
    road.player.PullOut(road.player.SlotOf(placed), road.player.Target(placed));
    ASSERT_FALSE(jigsaw::PieceLook::IsLooseOnBoard(placed)) << "the piece was not placed";
    const auto edge = road.Watch(placed, Corner::TopLeft, across, 48, "look-placement-glow-" + name);
    road.game.Seconds(1.0f);
    const std::vector<Color32> settled = road.SeenFrom(placed, Corner::TopLeft, across);
    const int placedGlow = LargestChange(edge, settled);
    EXPECT_GT(placedGlow, 150) << name << ": the outline glow is plain to see";
    EXPECT_LE(LargestChange(edge, settled, edge.size() - 1), 3) << name << ": the glow has faded";

    // The piece above it placed next: its glow passes to the first one once it has peaked.
    GameObject* next = road.player.PieceAt(3, 6);
    const std::vector<Color32> firstSettled = road.SeenFrom(placed, Corner::BottomRight, across);
    const std::vector<Color32> firstMiddle = road.SeenFrom(placed, Corner::BottomRight, middle);
    road.player.PullOut(road.player.SlotOf(next), road.player.Target(next));
    ASSERT_FALSE(jigsaw::PieceLook::IsLooseOnBoard(next)) << "the second piece was not placed";
    const auto handedOn = road.Watch(placed, Corner::BottomRight, across, 48, "look-handed-on-" + name, 20);
    EXPECT_LE(LargestChange(handedOn, firstSettled, 0, 6), 20) << name << ": the neighbour waits its turn";
    const int neighbourGlow = LargestChange(handedOn, firstSettled);
    EXPECT_GT(neighbourGlow, 100) << name << ": the glow passes to the placed neighbour";
    road.game.Seconds(1.0f);
    EXPECT_GT(neighbourGlow,
              LargestChange(road.Watch(placed, Corner::BottomRight, middle, 1), firstMiddle) + 40)
        << name << ": what passes on is an outline, not only a brightening";

    // A join on the board: the same flare, smaller.
    GameObject* still = road.player.PieceAt(6, 7);
    GameObject* joined = road.player.PieceAt(6, 6);
    const Vector3 off = Vector3(0, 0.6f, 0) * road.Cell();
    road.player.PullOut(road.player.SlotOf(still), road.player.Target(still) + off);
    road.game.Seconds(1.0f);
    road.player.PullOut(road.player.SlotOf(joined), road.player.Target(joined) + off);
    ASSERT_TRUE(jigsaw::PieceLook::IsLooseOnBoard(joined));
    const auto joinEdge = road.Watch(joined, Corner::TopLeft, across, 48, "look-join-glow-" + name);
    road.game.Seconds(1.0f);
    const int joinGlow = LargestChange(joinEdge, road.SeenFrom(joined, Corner::TopLeft, across));
    EXPECT_GT(joinGlow, 60) << name << ": a join flares too";
    EXPECT_LT(joinGlow, placedGlow) << name << ": but less than a placement";
}

INSTANTIATE_TEST_SUITE_P(Pictures, PuzzleLookGlowTest,
                         ::testing::Values(GlowCase{"light", 215}, GlowCase{"dark", 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleLookRoadTest, AHalfSolvedBoardShowsLooseAndPlacedPiecesApartOnTwoSkins) {
    LookRoad road;
    road.player.Start(8, false, PuzzlePlayer::GradientPicture(), TopHalf());
    // A few pieces out of the tray and dropped loose, some over the empty half, some over the
    // placed one.
    const Vector3 offsets[] = {{0.4f, 2.5f, 0},  {-0.5f, 1.6f, 0}, {0.6f, -0.5f, 0},
                               {-0.4f, 3.3f, 0}, {0.5f, 0.45f, 0}, {-0.45f, -0.6f, 0}};
    for (const Vector3& off : offsets) {
        GameObject* piece = road.player.TrayPiece(0);
        road.player.PullOut(0, road.player.Target(piece) + off * road.Cell());
    }
    road.game.Seconds(1.0f);
    road.game.Screenshot("look-half-solved-skin0");
    road.ChooseSkin(2);
    road.game.Screenshot("look-half-solved-skin2");
}

}  // namespace
}  // namespace e2e
