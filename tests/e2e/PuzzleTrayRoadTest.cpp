// The piece tray as a player uses it: pieces taken out, put back by dragging them onto the
// strip or with "pieces in", and taken out again; every slot keeps showing its piece, also far
// along a long strip and in a window turned wide.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kPiecesIn = "Canvas/GamePanel/ToolsRow/ToolsBar/PiecesInButton";

TEST(PuzzleTrayRoadTest, PiecesPutBackShowInTheirSlotsAfterAnotherIsTakenOut) {
    enum class Back { DraggedOntoTheTray, PiecesIn };
    struct Road {
        Back back;
        const char* name;
    };
    for (const Road road :
         {Road{Back::DraggedOntoTheTray, "dragged back"}, Road{Back::PiecesIn, "pieces in"}}) {
        GameHarness game(540, 960);
        PuzzlePlayer player(game);
        player.Start(2);
        const Vector3 centre = player.Pieces().transform()->position();
        GameObject* first = player.TrayPiece(0);
        player.PullOut(0, centre + Vector3(-1.4f, 1.2f, 0));
        GameObject* second = player.TrayPiece(0);
        player.PullOut(0, centre + Vector3(-0.2f, -0.4f, 0));
        ASSERT_EQ(player.Tray().slotCount(), 2) << road.name;

        if (road.back == Back::DraggedOntoTheTray) {
            player.DragIntoTray(first);
            player.DragIntoTray(second);
        } else {
            game.Tap(kPiecesIn);
        }
        game.Seconds(1.0f);
        ASSERT_EQ(player.Tray().slotCount(), 4) << road.name << "\n" << game.DumpUiTree();
        player.ExpectEverySlotShowsItsPiece(2, std::string(road.name) + ", back in the tray");

        // Taking another one out restacks the pieces the player handled.
        int other = 0;
        while (player.TrayPiece(other) == first || player.TrayPiece(other) == second) ++other;
        player.PullOut(other, centre + Vector3(-1.4f, 1.2f, 0));
        game.Seconds(0.5f);
        ASSERT_EQ(player.Tray().slotCount(), 3) << road.name;
        game.Screenshot(std::string("tray-after-") +
                        (road.back == Back::PiecesIn ? "pieces-in" : "drag-back"));
        player.ExpectEverySlotShowsItsPiece(2, std::string(road.name) + ", another taken out");
    }
}

TEST(PuzzleTrayRoadTest, SlotsFarAlongALongTrayComeIntoViewAndOutOfTheTrayAfterScrollingAndTurning) {
    // Only the slots in view are walked, drawn and touched: a slot far along the strip must be
    // there once the player has scrolled to it, and so must those a wider window shows.
    GameHarness game(540, 960);
    PuzzlePlayer player(game);
    player.Start(6);
    const Vector3 centre = player.Pieces().transform()->position();
    const int slots = player.Tray().slotCount();
    ASSERT_EQ(slots, 36);
    ASSERT_FALSE(player.SlotInView(slots - 1)) << "the last slot starts out of view";

    GameObject* last = player.TrayPiece(slots - 1);
    player.ScrollTo(slots - 1);
    player.ExpectEverySlotShowsItsPiece(6, "scrolled to the end");
    player.PullOut(slots - 1, centre + Vector3(-1.0f, 1.0f, 0));
    ASSERT_EQ(player.Tray().slotCount(), slots - 1) << game.DumpUiTree();
    EXPECT_EQ(last->transform()->parent(), player.Pieces().transform()) << "the last piece lies on the board";

    // Scrolled back to the start, then turned wide: the strip shows more slots than before.
    player.ScrollTo(0);
    int inView = 0;
    while (inView + 1 < player.Tray().slotCount() && player.SlotInView(inView + 1)) ++inView;
    game.Resize(960, 540);
    game.Frames(2);
    int inWideView = inView;
    while (inWideView + 1 < player.Tray().slotCount() && player.SlotInView(inWideView + 1)) ++inWideView;
    ASSERT_GT(inWideView, inView) << "the wide window shows more of the strip";
    player.ExpectEverySlotShowsItsPiece(6, "turned wide");
    GameObject* newlyShown = player.TrayPiece(inWideView);
    player.PullOut(inWideView, centre + Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(player.Tray().slotCount(), slots - 2) << game.DumpUiTree();
    EXPECT_EQ(newlyShown->transform()->parent(), player.Pieces().transform())
        << "a slot only the wide window shows gives up its piece";
    game.Screenshot("tray-long-turned-wide");
}

}  // namespace
}  // namespace e2e
