/*
 * Exercises the tray strip that holds loose pieces: where a pushed piece lands, when a drag
 * scrolls the row instead of pulling a piece out, how a piece passes between strip and board, the
 * edge filter, and clipping to the viewport. Slots are children of the tray's content, each with a
 * PieceListItem and a Piece below it, so the helpers look them up by child index and an index
 * holds only until the row changes. Some tests call a slot's drag handlers directly, while others
 * move the mouse through whole frames so that the handover between tray and board takes part.
 */
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/PieceListItem.h"
#include "puzzle/TrayPieceClip.h"

namespace puzzletest {
namespace {

class PieceTrayTest : public BoardFixture {
protected:
    engine::Transform* SlotAt(int i) { return scene.tray->content->transform()->GetChild(i); }
    jigsaw::PieceListItem* ItemAt(int i) {
        return SlotAt(i)->GetComponentInChildren<jigsaw::PieceListItem>();
    }
    GameObject* PieceIn(int i) { return SlotAt(i)->GetComponentInChildren<jigsaw::Piece>()->gameObject(); }
    Vector2 ScreenOfUi(Vector3 world) {
        const Vector3 s = scene.uiCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Position is wherever the mouse was last moved to; the tests that use this vary only the
    // delta, which decides between scrolling and pulling.
    engine::ui::PointerEventData Pointer(Vector2 delta) {
        engine::ui::PointerEventData data;
        data.position = engine::Input::mousePosition();
        data.delta = delta;
        return data;
    }
};

TEST_F(PieceTrayTest, APushedPieceGoesBeforeTheFirstSlotRightOfThePointer) {
    Begin(3);
    PourOut();
    GameObject* piece = At(2, 2);
    const int before = TraySlots();
    ASSERT_EQ(before, 0);
    // Three pieces back in, then one pushed with the pointer far left, one far right.
    for (GameObject* p : {At(1, 1), At(2, 1), At(3, 1)})
        scene.tray->Push(p->GetComponent<jigsaw::Piece>(), false, 0.3f);
    Step();
    // Push takes no position, so the mouse has to be moved in a frame before it. At x = 1 every
    // slot lies right of the pointer and the new piece goes to index 0.
    Step([] { engine::Input::OnMouseMove({1, 140}); });
    scene.tray->Push(piece->GetComponent<jigsaw::Piece>(), false, 0.3f);
    EXPECT_EQ(PieceIn(0), piece);
    GameObject* last = At(3, 3);
    Step([] { engine::Input::OnMouseMove({539, 140}); });
    scene.tray->Push(last->GetComponent<jigsaw::Piece>(), false, 0.3f);
    // Four slots were there already and none lies right of x = 539, so the piece is appended at
    // index 4.
    EXPECT_EQ(PieceIn(4), last);
}

TEST_F(PieceTrayTest, HintFromAnEmptyTrayIsNone) {
    Begin(2);
    PourOut();
    EXPECT_EQ(scene.tray->HintOne(), nullptr);
}

TEST_F(PieceTrayTest, FirstDragStepDecidesBetweenScrollingAndPulling) {
    Begin(3);
    Steps(2);
    struct Case {
        Vector2 delta;
        bool scrolls;
    };
    // The sizes of the two parts are compared without their signs: (-8, 7.9) still scrolls because
    // 8 > 7.9. A tie such as (5, 5) counts as pulling.
    const Case cases[] = {
        {{8, 2}, true}, {{-8, 7.9f}, true}, {{5, 5}, false}, {{-5, 5}, false}, {{1, 9}, false}};
    for (const Case& c : cases) {
        jigsaw::PieceListItem* item = ItemAt(0);
        engine::ui::PointerEventData data = Pointer(c.delta);
        item->OnBeginDrag(data);
        EXPECT_EQ(item->move, c.scrolls) << c.delta;
        item->OnEndDrag(data);
        // Ending the drag puts the flag back to scrolling, so a pull leaves nothing behind for the
        // next case.
        EXPECT_TRUE(item->move);
    }
}

TEST_F(PieceTrayTest, ASlotLetGoBelowAThirdOfItsHeightGoesBack) {
    struct Case {
        float fraction;
        bool pulled;
    };
    // The two fractions lie just below and just above one third.
    const Case cases[] = {{0.30f, false}, {0.34f, true}};
    for (const Case& c : cases) {
        Begin(3);
        Steps(2);
        engine::Transform* slot = SlotAt(0);
        GameObject* piece = PieceIn(0);
        const float height = dynamic_cast<engine::ui::RectTransform*>(slot)->rect().height;
        jigsaw::PieceListItem* item = ItemAt(0);
        // A delta straight up makes the item choose pulling; the slot is then lifted by hand, so
        // the release is judged by an exact height.
        engine::ui::PointerEventData data = Pointer({0, 6});
        item->OnBeginDrag(data);
        ASSERT_FALSE(item->move);
        slot->SetLocalPosition({slot->localPosition().x, c.fraction * height, slot->localPosition().z});
        item->OnEndDrag(data);
        Steps(2);
        EXPECT_EQ(IsLoose(piece), c.pulled) << c.fraction;
        // The slot goes with its piece: 8 are left of 9 after a pull, and all 9 when it drops
        // back.
        EXPECT_EQ(TraySlots(), c.pulled ? 8 : 9);
        if (!c.pulled) {
            EXPECT_LT(SlotAt(0)->localPosition().y, 1.0f) << "back in its place in the row";
        }
        // No mouse release happens in this test, so a piece still noted as held is cleared before
        // the next case builds its board.
        scene.op->activePiece = nullptr;
    }
}

TEST_F(PieceTrayTest, DraggingASlotOutOfTheStripHandsThePieceToTheSameFinger) {
    Begin(3);
    Steps(2);
    GameObject* piece = PieceIn(0);
    const Vector2 start = ScreenOfUi(SlotAt(0)->position());
    // Press on the slot and pull it straight up, out of the strip, still pressed.
    Step([&] {
        engine::Input::OnMouseMove(start + Vector2(30, -30));
        engine::Input::OnMouseButton(0, true);
    });
    // The pointer's height over the slot's position goes from -30 to -30 + 25 * 12 = 270 in twelve
    // frames, and the second loop carries on from there without a jump.
    for (int i = 1; i <= 12; ++i) MoveTo(start + Vector2(30, -30 + 25.0f * i));
    EXPECT_TRUE(IsLoose(piece)) << "handed over while the finger is down";
    EXPECT_EQ(scene.op->activePiece, piece);
    EXPECT_EQ(TraySlots(), 8);
    const Vector3 handed = piece->transform()->position();
    for (int i = 1; i <= 10; ++i) MoveTo(start + Vector2(30 + 10.0f * i, 270 + 10.0f * i));
    // The pointer went 100 pixels right after the handover with no new press, so x can grow only
    // if the board has taken over the same drag.
    EXPECT_GT(piece->transform()->position().x, handed.x + 0.1f) << "the same finger keeps dragging it";
    Release();
    EXPECT_EQ(scene.op->activePiece, nullptr);
    EXPECT_TRUE(IsLoose(piece));
}

TEST_F(PieceTrayTest, AHeldPieceDraggedOntoTheStripGoesIntoIt) {
    Begin(3);
    PourOut();
    GameObject* piece = At(2, 2);
    // Its middle a little above the tray, whatever the board's size.
    Park(piece, Vector3(0, -2.37f, 0) - (Centre(piece) - piece->transform()->position()));
    Press(ScreenOf(Centre(piece)));
    // Each step aims 15 pixels below the piece's present centre, so the pointer keeps leading the
    // piece down towards the strip.
    for (int i = 1; i <= 10; ++i) MoveTo(ScreenOf(Centre(piece)) + Vector2(0, -15.0f));
    EXPECT_EQ(TraySlots(), 1);
    EXPECT_EQ(PieceIn(0), piece);
    EXPECT_EQ(scene.op->activePiece, nullptr);
    Release();
    EXPECT_EQ(scene.op->puzzleMoves, 0) << "going into the tray is no release on the board";
}

TEST_F(PieceTrayTest, EdgeFilterKeepsOnlyOuterRowsAndColumns) {
    Begin(5);
    scene.tray->OnlyShowEdge(true);
    // A 5 by 5 cut has 3 * 3 = 9 inner pieces, which leaves 25 - 9 = 16 on the edge.
    EXPECT_EQ(TraySlots(), 16);
    for (int i = 0; i < TraySlots(); ++i) {
        const GridPosition cell = scene.container->piecePositions.at(PieceIn(i)->name());
        EXPECT_TRUE(cell.x == 1 || cell.y == 1 || cell.x == 5 || cell.y == 5) << PieceIn(i)->name();
    }
    EXPECT_EQ(scene.tray->hiddenPieceList.size(), 9u);
    scene.tray->OnlyShowEdge(false);
    EXPECT_EQ(TraySlots(), 25);
    EXPECT_TRUE(scene.tray->hiddenPieceList.empty());
}

TEST_F(PieceTrayTest, PiecesInTheTrayAndOnlyThoseAreClippedToItsViewport) {
    // The clip is kept up to date slot by slot as pieces come and go: each step below must leave
    // every piece in the tray clipped to where the viewport is on screen, and every other whole.
    Begin(4);
    Steps(2);
    auto* clipper = scene.tray->GetComponent<jigsaw::TrayPieceClip>();
    ASSERT_NE(clipper, nullptr);
    std::vector<GameObject*> pieces;
    // Collected once while all sixteen are in the tray, so that the later steps also check pieces
    // that have left it.
    for (int i = 0; i < TraySlots(); ++i) pieces.push_back(PieceIn(i));
    auto expectClips = [&](const std::string& after) {
        // Worked out anew on each call, because the change of resolution further down moves the
        // viewport on screen.
        const engine::Rect viewport = scene.canvas->ScreenRectOf(*clipper->viewport);
        for (GameObject* piece : pieces) {
            const bool inTray = piece->transform()->IsChildOf(scene.tray->content->transform());
            // The argument true takes in inactive children too, so a piece hidden by the edge
            // filter is still checked.
            for (const engine::Renderer* r : piece->GetComponentsInChildren<engine::Renderer>(true)) {
                if (inTray) {
                    // An ASSERT leaves only the lambda, which keeps the empty optional from being
                    // read on the next line while the later steps still run.
                    ASSERT_TRUE(r->clipRect().has_value()) << after << ": " << piece->name();
                    EXPECT_EQ(*r->clipRect(), viewport) << after << ": " << piece->name();
                } else {
                    EXPECT_FALSE(r->clipRect().has_value()) << after << ": " << piece->name();
                }
            }
        }
    };
    expectClips("the start");
    GameObject* hinted = scene.tray->HintOne();
    ASSERT_NE(hinted, nullptr);
    Step();
    expectClips("a hint");
    // Taken out and put back within one frame: the same number of slots, a new one for it.
    GameObject* again = scene.tray->HintOne();
    ASSERT_NE(again, nullptr);
    // No frame runs between the hint and this push, so an update that went by the number of slots
    // alone would see no change and leave the new slot's piece without a clip.
    scene.tray->Push(hinted->GetComponent<jigsaw::Piece>(), false, 0.3f);
    Step();
    expectClips("one out and another in within a frame");
    scene.tray->Push(again->GetComponent<jigsaw::Piece>(), true, 0.3f);
    Steps(30);
    expectClips("pushed back with the slide");
    scene.tray->OnlyShowEdge(true);
    Step();
    expectClips("the edge filter on");
    scene.tray->OnlyShowEdge(false);
    Step();
    expectClips("the edge filter off");
    // No piece changes place here; the viewport alone moves, and the clips of the pieces resting
    // in the tray must follow it.
    engine::Screen::SetResolution(960, 540);
    Steps(2);
    expectClips("the window turned wide");
    scene.tray->PopAll();
    Step();
    expectClips("all poured out");
}

}  // namespace
}  // namespace puzzletest
