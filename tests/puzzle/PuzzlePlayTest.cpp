#include "BoardFixture.h"
#include "core/MultiValue.h"
#include "core/events/AppEventType.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/PieceListItem.h"

namespace puzzletest {
namespace {

using Core::Events::AppEventType;

// Whole games played with the pointer alone, the way a player does: every piece pulled out of
// the tray, turned by taps where the puzzle has rotation, and dropped on its cell.
class PuzzlePlayTest : public BoardFixture {
protected:
    /// Screen centre of the first slot of the tray.
    Vector2 FirstSlotOnScreen() {
        auto* slot = dynamic_cast<engine::ui::RectTransform*>(scene.tray->content->transform()->GetChild(0));
        const auto corners = slot->GetWorldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const Vector3 s = scene.uiCamera->WorldToScreenPoint(centre);
        return {s.x, s.y};
    }
    GameObject* FirstSlotPiece() {
        return scene.tray->content->transform()
            ->GetChild(0)
            ->GetComponentInChildren<jigsaw::Piece>()
            ->gameObject();
    }
    /// Pulls the first tray piece up out of the strip and carries it until its origin lies at
    /// `origin`, then lets go. Answers the piece.
    GameObject* PullFirstTo(Vector3 origin) {
        GameObject* piece = FirstSlotPiece();
        Vector2 at = FirstSlotOnScreen();
        Press(at);
        for (int i = 0; i < 12 && scene.op->activePiece != piece; ++i) {
            at.y += 20;
            MoveTo(at);
        }
        EXPECT_EQ(scene.op->activePiece, piece) << "the piece leaves the tray while the finger is down";
        // The finger holds the piece at a fixed offset from its origin from now on.
        const Vector3 grip = scene.op->activePoint - piece->transform()->position();
        const Vector2 end = ScreenOf(origin + grip);
        const Vector2 start = at;
        for (int i = 1; i <= 10; ++i) MoveTo(start + (end - start) * (static_cast<float>(i) / 10));
        Release();
        return piece;
    }
    /// Taps a loose piece until it stands upright; answers the taps.
    int TapUpright(GameObject* piece) {
        int taps = 0;
        while (static_cast<int>(piece->transform()->localEulerAngles().z) != 0 && taps < 4) {
            const Vector2 at = ScreenOf(Centre(piece));
            Press(at);
            Release();
            Step();
            ++taps;
        }
        return taps;
    }
};

TEST_F(PuzzlePlayTest, ThreeByThreeSolvedByPullingEveryPieceOntoItsCell) {
    BusRecorder solved(AppEventType::JIGSAW_SOLOVED);
    Begin(3);
    Steps(3);
    for (int i = 0; i < 9; ++i) {
        GameObject* piece = FirstSlotPiece();
        PullFirstTo(Target(piece));
        Steps(2);
        ASSERT_TRUE(IsPlaced(piece)) << piece->name();
        EXPECT_EQ(TraySlots(), 8 - i);
    }
    EXPECT_EQ(record->placedPieces.size(), 9u);
    EXPECT_TRUE(record->isComplete());
    ASSERT_TRUE(scene.puzzle->solved());
    Steps(150);
    ASSERT_EQ(solved.events.size(), 1u);
    const auto value =
        std::any_cast<Core::MultiValue<int, float, std::shared_ptr<jigsaw::LevelData>>>(solved.events[0]);
    EXPECT_EQ(value.v1(), 9);
    EXPECT_EQ(value.v3(), record);
    Steps(60);
    EXPECT_EQ(solved.events.size(), 1u);
}

TEST_F(PuzzlePlayTest, FourByFourWithRotationSolvedUsingTapsToTurn) {
    BusRecorder solved(AppEventType::JIGSAW_SOLOVED);
    Begin(4, true);
    Steps(3);
    int taps = 0;
    for (int i = 0; i < 16; ++i) {
        // Out onto a clear spot below the board, upright by taps, then onto its cell.
        GameObject* piece = PullFirstTo({-0.3f, -1.9f, 0});
        ASSERT_TRUE(IsLoose(piece));
        taps += TapUpright(piece);
        ASSERT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), 0);
        Drag(piece, Target(piece));
        Steps(2);
        ASSERT_TRUE(IsPlaced(piece)) << piece->name();
    }
    EXPECT_GE(taps, 16) << "each piece started turned by a quarter at least";
    EXPECT_EQ(scene.puzzle->moves(), 16 + taps + 16);
    Steps(150);
    ASSERT_EQ(solved.events.size(), 1u);
}

}  // namespace
}  // namespace puzzletest
