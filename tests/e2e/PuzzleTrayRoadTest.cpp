// The piece tray as a player uses it: pieces taken out, put back by dragging them onto the
// strip or with "pieces in", and taken out again; every slot keeps showing its piece.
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

}  // namespace
}  // namespace e2e
