// Loose pieces after "pieces out" and "clear", as a player sees them: on every shape each one lies
// on the screen, above the tray and clear of the panel's buttons (below their rows along the top
// of an upright window, between their columns on a wide one), where a finger can take it.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "TouchTargets.h"
#include "engine/math/Rect.h"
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

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
           std::to_string(info.param.n);
}

/// Every loose piece's body lies wholly between the screen's sides, above the tray, over none of
/// the panel's buttons and, on an upright window, below their lower row.
void ExpectEveryLoosePieceInReach(GameHarness& game, PuzzlePlayer& player, const std::string& road) {
    const bool upright = game.height() >= game.width();
    const float top = upright ? game.ScreenPoint("Canvas/GamePanel/ToolsButton", {0, 0}).y
                              : static_cast<float>(game.height());
    const float bottom = game.ScreenPoint("PuzzleScreen/GameCanvas/PieceTray", {0, 1}).y;
    const engine::Rect window{0, 0, static_cast<float>(game.width()), static_cast<float>(game.height())};
    const auto buttons = TouchTargetsIn(game.Get("Canvas/GamePanel"), "Canvas/GamePanel", window);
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
        const engine::Rect body{c.x - halfOnScreen.x, c.y - halfOnScreen.y, 2 * halfOnScreen.x,
                                2 * halfOnScreen.y};
        for (const TouchTarget& button : buttons) {
            const engine::Rect under = Intersect(body, button.visible);
            EXPECT_LT(under.width * under.height, 1.0f) << what << " is under " << button.path;
        }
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
                         ShapeName);

// Turned phones and tablets and desktop windows: the buttons stand in columns at the sides.
INSTANTIATE_TEST_SUITE_P(LandscapeShapes, PuzzleScatterRoadTest,
                         ::testing::Values(Shape{960, 540, 4}, Shape{960, 540, 8}, Shape{1024, 768, 6},
                                           Shape{1366, 768, 8}, Shape{640, 480, 5}),
                         ShapeName);

}  // namespace
}  // namespace e2e
