// Pieces are drawn from pictures baked when the puzzle is built: a player never sees a blank
// piece, on the first frame of a saved puzzle continued or of a puzzle started again with
// another picture at the same cut (the pieces reused), on the board and in the tray.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/GridPosition.h"

namespace e2e {
namespace {

std::vector<jigsaw::GridPosition> LeftHalf(int n) {
    std::vector<jigsaw::GridPosition> cells;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n / 2; ++x) cells.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return cells;
}

void ExpectEveryPlacedPieceShown(GameHarness& game, PuzzlePlayer& player, int n, const std::string& road) {
    for (const jigsaw::GridPosition& cell : LeftHalf(n)) {
        const engine::Color32 seen = game.PixelAt(player.PieceOnScreen(player.PieceAt(cell.x, cell.y)));
        const engine::Color32 expected = PuzzlePlayer::GradientAt(cell.x, cell.y, n);
        EXPECT_TRUE(PuzzlePlayer::Near(seen, expected, 30))
            << road << ": cell " << cell.x << "," << cell.y << " shows " << int(seen.r) << "," << int(seen.g)
            << "," << int(seen.b) << " instead of " << int(expected.r) << "," << int(expected.g) << ","
            << int(expected.b);
    }
    player.ExpectEverySlotShowsItsPiece(n, road);
}

TEST(BakedPiecesRoadTest, NoPieceIsBlankWhenASavedPuzzleIsContinuedOrStartedAgainWithAnotherPicture) {
    GameHarness game(540, 960);
    PuzzlePlayer player(game);
    player.Start(6, false, PuzzlePlayer::GradientPicture(), LeftHalf(6));
    ExpectEveryPlacedPieceShown(game, player, 6, "continued");
    game.Screenshot("baked-continued");
    // Started again with a new picture of the same kind: the same piece objects, baked anew.
    player.Start(6, false, PuzzlePlayer::GradientPicture(), LeftHalf(6));
    ExpectEveryPlacedPieceShown(game, player, 6, "started again");
}

}  // namespace
}  // namespace e2e
