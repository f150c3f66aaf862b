// Loose pieces after "pieces out" and "clear", as a player sees them: on every portrait shape
// each one lies on the screen, below the buttons along the top and above the tray, where a finger
// can take it.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/PiecesContainer.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kTools = "Canvas/GamePanel/ToolsRow/ToolsBar/";

struct Shape {
    int width, height, n;
};

class PuzzleScatterRoadTest : public ::testing::TestWithParam<Shape> {};

/// Every loose piece's body lies wholly between the screen's sides, below the lower row of
/// buttons and above the tray.
void ExpectEveryLoosePieceInReach(GameHarness& game, PuzzlePlayer& player, const std::string& road) {
    const float top = game.ScreenPoint("Canvas/GamePanel/ToolsButton", {0, 0}).y;
    const float bottom = game.ScreenPoint("PuzzleScreen/GameCanvas/PieceTray", {0, 1}).y;
    engine::Transform* board = player.Pieces().transform();
    ASSERT_GT(board->childCount(), 0) << road;
    const float half = (player.Target(player.PieceAt(1, 1)).y - player.Target(player.PieceAt(1, 2)).y) * 0.5f;
    const Vector2 halfOnScreen = player.BoardScreen({half, half, 0}) - player.BoardScreen({0, 0, 0});
    for (int i = 0; i < board->childCount(); ++i) {
        GameObject* piece = board->GetChild(i)->gameObject();
        const Vector2 c = player.PieceOnScreen(piece);
        const std::string what =
            road + ": " + piece->name() + " at " + std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_GE(c.x - halfOnScreen.x, 0) << what << " is off the left edge";
        EXPECT_LE(c.x + halfOnScreen.x, game.width()) << what << " is off the right edge";
        EXPECT_LE(c.y + halfOnScreen.y, top) << what << " is under the buttons";
        EXPECT_GE(c.y - halfOnScreen.y, bottom) << what << " is under the tray";
    }
}

TEST_P(PuzzleScatterRoadTest, EveryLoosePieceLiesInReachAfterPiecesOutAndClear) {
    const Shape shape = GetParam();
    GameHarness game(shape.width, shape.height);
    PuzzlePlayer player(game);
    player.Start(shape.n);
    const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);

    game.Tap(std::string(kTools) + "PiecesOutButton");
    game.Seconds(1.0f);
    game.Screenshot("scatter-pieces-out-" + name);
    ExpectEveryLoosePieceInReach(game, player, name + " pieces out");

    // A few pieces moved onto the board, then swept back to where they were scattered.
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = player.Pieces().transform()->GetChild(i)->gameObject();
        player.DragPiece(piece, player.Target(player.PieceAt(2, 2)) + Vector3(0.1f * i, 0, 0) -
                                    piece->transform()->position());
    }
    game.Tap(std::string(kTools) + "ClearButton");
    game.Seconds(0.6f);
    if (game.IsShown("ClearConfirmDialog/Frame")) {
        game.Tap("ClearConfirmDialog/Frame/ConfirmButton");
        game.Seconds(0.6f);
    }
    game.Screenshot("scatter-clear-" + name);
    ExpectEveryLoosePieceInReach(game, player, name + " clear");
}

INSTANTIATE_TEST_SUITE_P(PortraitShapes, PuzzleScatterRoadTest,
                         ::testing::Values(Shape{540, 960, 4}, Shape{540, 960, 8}, Shape{720, 1600, 6},
                                           Shape{768, 1024, 5}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "_" + std::to_string(info.param.n);
                         });

}  // namespace
}  // namespace e2e
