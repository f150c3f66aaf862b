// The edge filter as a player uses it: a hint while only edges show places a piece the player
// can see, and that piece stays placed when the filter goes off; the filter ends with its
// puzzle; a loose interior piece it hid comes back exactly where it lay.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game_ui/GamePanel.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"
#include "storage/CGamePrefs.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Switches the edge filter on and off in 4 x 4 puzzles and compares three views of the result: the
// tray's slot count, the saved record and the pixels on screen. PuzzlePlayer starts the puzzle and
// finds pieces by cell, while the filter, hint and piece tools are tapped through the paths below.
// Pieces are held by pointer across a switch, so the same object can be looked at before and after
// it.
constexpr const char* kEdge = "Canvas/GamePanel/ToolsRow/ToolsBar/EdgeButton";
constexpr const char* kPiecesOut = "Canvas/GamePanel/ToolsRow/ToolsBar/PiecesOutButton";
constexpr const char* kPiecesIn = "Canvas/GamePanel/ToolsRow/ToolsBar/PiecesInButton";
constexpr const char* kHint = "Canvas/GamePanel/HintButton";
constexpr const char* kBack = "Canvas/GamePanel/BackButton";

// Cells count from 1 to n. For n = 4 that makes 12 edge cells and 4 inner ones, those with both
// coordinates 2 or 3.
bool IsEdge(Vector2 cell, int n) {
    return cell.x == 1 || cell.y == 1 || cell.x == n || cell.y == n;
}

// Reads the state from the icon's tint: on when green exceeds red by more than 0.2, so a grey or
// white icon counts as off.
bool EdgeIconIsOn(GameHarness& game) {
    const engine::Color c =
        game.Get("Canvas/GamePanel").GetComponent<jigsaw::GamePanel>()->onlyEdgeIcon->color();
    return c.g > c.r + 0.2f;
}

TEST(PuzzleEdgeFilterRoadTest, AHintWhileOnlyEdgesShowPlacesAnEdgePieceThatStaysPlaced) {
    GameHarness game;
    PuzzlePlayer player(game);
    player.Start(4);
    game.Tap(kEdge);
    ASSERT_EQ(player.Tray().slotCount(), 12) << "only the edge pieces wait in the tray";
    game.Tap(kHint);
    game.Seconds(1.0f);
    ASSERT_EQ(player.record()->placedPieces.size(), 1u);
    const Vector2 cell{player.record()->placedPieces[0].x, player.record()->placedPieces[0].y};
    EXPECT_TRUE(IsEdge(cell, 4)) << "the hint placed " << cell.x << "," << cell.y << ", which the filter hid";
    GameObject* placed = player.PieceAt(static_cast<int>(cell.x), static_cast<int>(cell.y));

    game.Tap(kEdge);
    game.Seconds(0.5f);
    EXPECT_EQ(placed->transform()->parent(),
              jigsaw::GameOperatorByBoxCollider::Instance()->puzzleContainer->transform())
        << "turning the filter off took the placed piece away";
    // All 16 pieces are back except the one the hint placed.
    EXPECT_EQ(player.Tray().slotCount(), 15);
    EXPECT_TRUE(PuzzlePlayer::Near(game.PixelAt(player.PieceOnScreen(placed)),
                                   PuzzlePlayer::GradientAt(cell.x, cell.y, 4), 45))
        << "the placed piece shows in its cell";
    player.ExpectEverySlotShowsItsPiece(4, "filter off after a hint");
}

TEST(PuzzleEdgeFilterRoadTest, TheFilterEndsWithItsPuzzle) {
    GameHarness game;
    // A player who has been offered the rating already: going home opens no dialog.
    jigsaw::CGamePrefs::SetBool(jigsaw::GamePanel::kRatedKey, true);
    PuzzlePlayer player(game);
    player.Start(4);
    game.Tap(kEdge);
    ASSERT_TRUE(EdgeIconIsOn(game));
    game.Tap(kBack);
    game.Seconds(0.8f);
    ASSERT_TRUE(game.IsShown("Canvas/HomePanel"));

    player.Start(4);
    EXPECT_FALSE(EdgeIconIsOn(game)) << "the next puzzle starts with the filter off";
    EXPECT_EQ(player.Tray().slotCount(), 16) << game.DumpUiTree();
    player.ExpectEverySlotShowsItsPiece(4, "the next puzzle");
    // Icon and filter must agree. Had only the icon been reset, this tap would turn a leftover
    // filter off and the tray would not drop to 12.
    game.Tap(kEdge);
    EXPECT_TRUE(EdgeIconIsOn(game));
    EXPECT_EQ(player.Tray().slotCount(), 12) << "one tap turns the filter on";
    game.Tap(kEdge);
    EXPECT_EQ(player.Tray().slotCount(), 16) << "and one tap off again, every piece back";
    player.ExpectEverySlotShowsItsPiece(4, "the next puzzle, filter on and off");
}

TEST(PuzzleEdgeFilterRoadTest, AHiddenLoosePieceComesBackWhereItLay) {
    GameHarness game;
    PuzzlePlayer player(game);
    player.Start(4);
    GameObject* inner = player.PieceAt(3, 3);
    // Row 1 lies above row 2, so this difference is positive and gives the height of one cell in
    // world units.
    const float cell = player.Target(player.PieceAt(1, 1)).y - player.Target(player.PieceAt(1, 2)).y;
    // Dropped 0.4 of a cell right and 0.4 down, about 0.57 of a cell from its own place, where it
    // has to stay loose.
    player.PullOut(player.SlotOf(inner), player.Target(inner) + Vector3(0.4f, -0.4f, 0) * cell);
    const Vector2 seen = player.PieceOnScreen(inner);
    const engine::Color32 colour = PuzzlePlayer::GradientAt(3, 3, 4);
    // Shows that the piece can be seen at this point to begin with; otherwise the check that the
    // filter hides it would prove nothing.
    ASSERT_TRUE(PuzzlePlayer::Near(game.PixelAt(seen), colour, 45));

    game.Tap(kEdge);
    game.Frames(2);
    EXPECT_FALSE(PuzzlePlayer::Near(game.PixelAt(seen), colour, 45)) << "the filter hides it";
    // The tools move the pieces the player sees; the hidden one waits.
    game.Tap(kPiecesOut);
    game.Seconds(1.0f);
    game.Tap(kPiecesIn);
    game.Seconds(1.2f);
    game.Tap(kEdge);
    game.Seconds(0.5f);
    const Vector2 back = player.PieceOnScreen(inner);
    // Half a pixel of slack allows for rounding but not for a move by the two tools.
    EXPECT_NEAR(back.x, seen.x, 0.5f);
    EXPECT_NEAR(back.y, seen.y, 0.5f);
    EXPECT_TRUE(PuzzlePlayer::Near(game.PixelAt(back), colour, 45)) << "it shows again";
    EXPECT_EQ(player.SlotOf(inner), -1) << "it came back on the board, not in the tray";
}

}  // namespace
}  // namespace e2e
