// A held piece is drawn under the finger in the very frame the finger moves, however fast it
// moves: each frame here the finger jumps farther than a piece is wide, and that frame's picture
// must show the piece at the finger and no longer where the finger was.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/PiecesContainer.h"

namespace {

using e2e::GameHarness;
using e2e::PuzzlePlayer;
using engine::Vector2;

constexpr int kPieces = 8;
constexpr int kTolerance = 45;

// Jumps of the finger, one frame each, round the middle of the board.
const Vector2 kJumps[] = {{110, 0}, {0, 110}, {-110, 0}, {-110, -110}, {0, 110}, {110, 0}};

// Moves the held finger by each jump and checks the frame drawn after it.
void ExpectThePieceFollows(GameHarness& game, Vector2 finger, engine::Color32 piece,
                           const std::string& road) {
    for (const Vector2& jump : kJumps) {
        const Vector2 next = finger + jump;
        game.FingerMove(next, 1);
        EXPECT_TRUE(PuzzlePlayer::Near(game.PixelAt(next), piece, kTolerance))
            << road << ": the frame after the finger moved to " << next.x << "," << next.y
            << " shows no piece under it";
        EXPECT_FALSE(PuzzlePlayer::Near(game.PixelAt(finger), piece, kTolerance))
            << road << ": the piece is still drawn where the finger was, " << finger.x << "," << finger.y;
        finger = next;
    }
    game.FingerUp();
}

// An 8 x 8 puzzle just started, and the first piece of its tray with the colour it shows.
class PuzzleDragFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.Start(kPieces);
        piece = player.TrayPiece(0);
        ASSERT_NE(piece, nullptr);
        const Vector2 cell = player.Cell(piece);
        colour = PuzzlePlayer::GradientAt(cell.x, cell.y, kPieces);
    }
    GameHarness game{540, 960};
    PuzzlePlayer player{game};
    engine::GameObject* piece = nullptr;
    engine::Color32 colour;
};

}  // namespace

TEST_F(PuzzleDragFollowTest, ALoosePieceIsDrawnUnderTheFingerInTheFrameItMoves) {
    // Dropped in the middle of the board, away from its own cell in the corner.
    player.PullOut(0, player.BoardWorld({game.width() * 0.5f, game.height() * 0.55f}));
    const Vector2 grip = player.PieceOnScreen(piece);
    game.FingerDown(grip);
    ExpectThePieceFollows(game, grip, colour, "loose piece");
}

TEST_F(PuzzleDragFollowTest, APiecePulledFromTheTrayFollowsTheFingerAtOnce) {
    const Vector2 slot = player.SlotOnScreen(0).center();
    // Straight up and out over the strip's top edge, where it leaves the tray for the board, then
    // on over the board; after that the fast jumps.
    game.FingerDown(slot);
    const Vector2 edge{slot.x, player.TrayOnScreen().yMax() + 24};
    const Vector2 out{slot.x + 150, game.height() * 0.45f};
    game.FingerMove(edge, 4);
    game.FingerMove(out, 4);
    ASSERT_EQ(piece->transform()->parent(), player.Pieces().transform())
        << "the piece left the tray for the board\n"
        << game.DumpUiTree();
    ExpectThePieceFollows(game, out, colour, "from the tray");
}
