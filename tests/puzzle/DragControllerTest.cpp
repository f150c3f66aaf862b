/*
 * Plays the drag rules of a real headless board: snapping, joining, turning, picking and counting
 * moves. A test builds a level with Begin(), usually clears the view with PourOut(), parks the
 * pieces it needs and then sends pointer events, one frame per step. Results are read from the
 * operator's state, from a piece's parent and position, and from the level record. The fixture's
 * clock advances only with frames, so the length of a press is a number of steps. Tests that loop
 * over cases call Begin() again, which resets the built board.
 */
#include <cmath>

#include "BoardFixture.h"
#include "core/events/AppEventType.h"
#include "puzzle/PieceTurns.h"

namespace puzzletest {
namespace {

using Core::Events::AppEventType;

class DragControllerTest : public BoardFixture {};

TEST_F(DragControllerTest, SnapsStrictlyInsideTwelvePercentOfTheDiagonal) {
    struct Case {
        float percent;
        bool placed;
    };
    // The limit is 12 % of a cell's diagonal, or about 0.17 of a cell's side. The cases at 11.8
    // and 12.2 sit close around it but leave room for rounding on the way through screen
    // coordinates.
    const Case cases[] = {{0, true}, {6, true}, {11.8f, true}, {12.2f, false}, {30, false}};
    for (const Case& c : cases) {
        Begin(6);
        PourOut();
        GameObject* piece = At(3, 4);
        // Off target along a diagonal-free direction, so only the distance matters.
        const Vector3 offset = Vector3(0.6f, 0.8f, 0) * (c.percent / 100.0f * CellDiagonal());
        // Starts the piece well away from its cell, so that the drag, and not its starting place,
        // decides the result.
        Park(piece, Target(piece) + Vector3(1.5f, 0, 0));
        Drag(piece, Target(piece) + offset);
        EXPECT_EQ(IsPlaced(piece), c.placed) << c.percent << " %";
        if (c.placed) {
            // A snapped piece must rest on its target, not where it was let go; at 11.8 % those
            // are clearly different points.
            EXPECT_TRUE(piece->transform()->position() == Target(piece));
        }
    }
}

TEST_F(DragControllerTest, EveryReleaseCountsAsAMoveTapsIncluded) {
    Begin(4);
    PourOut();
    GameObject* a = At(2, 2);
    GameObject* b = At(3, 3);
    Park(a, {0, 0.5f, 0});
    Park(b, {-1.2f, -0.8f, 0});
    Drag(a, {0.3f, 0.4f, 0});
    Drag(b, Target(b), 3);  // a quick press: with rotation off it is an ordinary release
    EXPECT_TRUE(IsPlaced(b));
    Press(ScreenOf(Centre(a)));
    Release();
    // The drag of `a`, the quick drop of `b` that snaps, and the press on `a` without any movement
    // make three.
    EXPECT_EQ(scene.op->puzzleMoves, 3);
    // Releasing over empty board moves nothing and counts nothing.
    Press(ScreenOf({2.5f, -2.0f, 0}));
    Release();
    EXPECT_EQ(scene.op->puzzleMoves, 3);
}

TEST_F(DragControllerTest, DroppingBesideANeighbourJoinsAndTheGroupMovesAsOne) {
    Begin(5);
    PourOut();
    GameObject* left = At(2, 2);
    GameObject* right = At(3, 2);
    Park(left, {-1.6f, -1.0f, 0});
    Park(right, {1.5f, 1.5f, 0});
    // Right of its neighbour by one cell, slightly off, well away from both targets.
    const Vector3 expected = Target(right) - Target(left);
    Drag(right, left->transform()->position() + expected + Vector3(0.02f, -0.01f, 0));
    ASSERT_TRUE(scene.op->connectedPieces.contains(left));
    // Links are stored in both directions: each member's entry lists the other.
    EXPECT_EQ(scene.op->connectedPieces.at(left), std::vector<GameObject*>{right});
    EXPECT_EQ(scene.op->connectedPieces.at(right), std::vector<GameObject*>{left});
    // The held piece stays where it was dropped and the other lines up exactly beside it.
    const Vector3 gap = right->transform()->position() - left->transform()->position();
    EXPECT_NEAR(gap.x, expected.x, 1e-4f);
    EXPECT_NEAR(gap.y, expected.y, 1e-4f);

    // Dragging either member moves both.
    const Vector3 before = right->transform()->position();
    Drag(left, left->transform()->position() + Vector3(0.5f, 0.3f, 0));
    const Vector3 moved = right->transform()->position() - before;
    EXPECT_NEAR(moved.x, 0.5f, 0.02f);
    EXPECT_NEAR(moved.y, 0.3f, 0.02f);

    // Dropping one member on its cell places the whole group.
    Drag(left, Target(left));
    EXPECT_TRUE(IsPlaced(left));
    EXPECT_TRUE(IsPlaced(right));
    EXPECT_TRUE(right->transform()->position() == Target(right));
    // Placing the group dissolves its links, and the record gains both pieces although just one
    // was dropped on its cell.
    EXPECT_TRUE(scene.op->connectedPieces.empty());
    EXPECT_EQ(record->placedPieces.size(), 2u);
}

TEST_F(DragControllerTest, TurnedPiecesNeitherSnapNorJoin) {
    Begin(4, true);
    PourOut();
    GameObject* piece = At(2, 2);
    GameObject* neighbour = At(3, 2);
    // The test proves something only if the deal left this piece turned, so an upright one stops
    // it here instead of letting it pass by luck.
    ASSERT_NE(static_cast<int>(piece->transform()->localEulerAngles().z), 0);
    // Held piece turned, dropped on its target: nothing.
    Drag(piece, Target(piece));
    EXPECT_FALSE(IsPlaced(piece));
    EXPECT_TRUE(scene.op->connectedPieces.empty());

    // An upright piece dropped beside a turned neighbour: nothing either.
    scene.container->RotateSinglePiece(piece, false, true);
    ASSERT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), 0);
    Park(piece, {1.4f, 1.6f, 0});
    ASSERT_NE(static_cast<int>(neighbour->transform()->localEulerAngles().z), 0);
    // Drops the piece exactly where it would fit beside its neighbour, so the neighbour's turn is
    // the one thing left to prevent a join.
    Drag(piece, neighbour->transform()->position() - (Target(neighbour) - Target(piece)));
    EXPECT_TRUE(scene.op->connectedPieces.empty());
    EXPECT_FALSE(IsPlaced(piece));
}

TEST_F(DragControllerTest, ATapTurnsAQuarterAndThePieceSnapsOnTheNextFrameWhenUprightOnTarget) {
    Begin(4, true);
    PourOut();
    GameObject* piece = At(3, 2);
    // Upright on its target, then turned three quarters: one more tap brings it home.
    scene.container->RotateSinglePiece(piece, false, true);
    Park(piece, Target(piece));
    // Three quarter turns from upright give 270 degrees; the tap adds 90 and wraps to 0. These
    // direct calls count no moves, so the total of 1 at the end is the tap alone.
    for (int i = 0; i < 3; ++i) scene.container->RotateSinglePiece(piece, false, false);
    ASSERT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), 270);

    Press(ScreenOf(Centre(piece)));
    Release();  // 2 frames: well inside 200 ms
    EXPECT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), 0);
    EXPECT_FALSE(IsPlaced(piece)) << "the release steps wait for the next frame";
    Step();
    EXPECT_TRUE(IsPlaced(piece));
    EXPECT_EQ(scene.op->puzzleMoves, 1);
}

TEST_F(DragControllerTest, AHeldPressIsNoTapAndTurnsNothing) {
    Begin(4, true);
    PourOut();
    GameObject* piece = At(2, 3);
    Park(piece, {0.2f, 0.4f, 0});
    const int angle = static_cast<int>(piece->transform()->localEulerAngles().z);
    Press(ScreenOf(Centre(piece)));
    // Press and release end up 14 steps apart, 14 * 16.67 = 233 ms on the hand-wound clock. The
    // release still counts as a move below, even though nothing turns.
    Steps(13);  // 14 frames of 1/60 s: past 200 ms
    Release();
    EXPECT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), angle);
    EXPECT_EQ(scene.op->puzzleMoves, 1);
}

TEST_F(DragControllerTest, RotateGuideOnlyForAFirstReleaseThatDoesNotSnap) {
    struct Case {
        bool rotate, snapFirst;
        size_t guides;
    };
    const Case cases[] = {{true, false, 1}, {true, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        // Made anew for each case, so its count starts at zero, and before Begin(), so a guide
        // sent while the board is being built would be caught too.
        BusRecorder guides(AppEventType::GUIDE_TRIGGER);
        Begin(4, c.rotate);
        PourOut();
        GameObject* piece = At(2, 2);
        // Turned pieces do not snap, so without this the `snapFirst` case could not place its
        // piece.
        if (c.rotate) scene.container->RotateSinglePiece(piece, false, true);
        Park(piece, {1.0f, -1.5f, 0});
        Drag(piece, c.snapFirst ? Target(piece) : Vector3(0.9f, -1.2f, 0));
        // A second release, which must not add another guide: the expected count remains 1 or 0.
        Drag(piece, {0.8f, -1.0f, 0});
        ASSERT_EQ(guides.events.size(), c.guides) << c.rotate << c.snapFirst;
        if (c.guides == 1) {
            // The payload is a list holding the guide type and the piece. std::any_cast throws
            // unless the stored type matches exactly, so this fixes the types that listeners can
            // rely on.
            const auto value = std::any_cast<std::vector<std::any>>(guides.events[0]);
            ASSERT_EQ(value.size(), 2u);
            EXPECT_EQ(std::any_cast<Core::Events::EGuideType>(value[0]),
                      Core::Events::EGuideType::Piece_Rotate);
            EXPECT_EQ(std::any_cast<GameObject*>(value[1]), piece);
        }
    }
}

TEST_F(DragControllerTest, OfTwoOverlappingPiecesTheOneNearerTheViewerIsPicked) {
    for (bool firstOnTop : {true, false}) {
        Begin(4);
        PourOut();
        GameObject* a = At(1, 2);
        GameObject* b = At(4, 3);
        // Park() sets z to 0, so both pieces must be parked before ActivatePiece() gives them
        // their depths. Smaller z is nearer the viewer.
        Park(a, {0.1f, 0.3f, 0});
        Park(b, {0.1f, 0.3f, 0});
        scene.puzzle->ActivatePiece(firstOnTop ? b : a);
        scene.puzzle->ActivatePiece(firstOnTop ? a : b);  // the last picked lies on top
        GameObject* top = firstOnTop ? a : b;
        ASSERT_LT(top->transform()->position().z, (firstOnTop ? b : a)->transform()->position().z);
        Press(ScreenOf(Centre(a)));
        // Both orders are tried, so a fixed preference for `a` or `b`, such as grid order, would
        // fail one round.
        EXPECT_EQ(scene.op->activePiece, top);
        Release();
    }
}

TEST_F(DragControllerTest, ASecondFingerDoesNotDisturbTheDrag) {
    Begin(4);
    PourOut();
    GameObject* piece = At(2, 2);
    Park(piece, {-0.5f, 0.5f, 0});
    const Vector2 grip = ScreenOf(Centre(piece));
    Step([&] { engine::Input::OnFinger(10, engine::TouchPhase::Began, grip); });
    Step([&] { engine::Input::OnFinger(10, engine::TouchPhase::Moved, grip + Vector2(20, 0)); });
    const Vector3 afterFirst = piece->transform()->position();
    EXPECT_GT(afterFirst.x, -0.5f);
    // A second finger lands on the board and wanders; only the first one drags.
    Step([&] {
        engine::Input::OnFinger(11, engine::TouchPhase::Began, {60, 700});
        engine::Input::OnFinger(10, engine::TouchPhase::Moved, grip + Vector2(40, 0));
    });
    const Vector3 afterSecond = piece->transform()->position();
    EXPECT_GT(afterSecond.x, afterFirst.x);
    Step([&] { engine::Input::OnFinger(11, engine::TouchPhase::Moved, {300, 800}); });
    // The second finger moved while the first stayed still, so any change here would mean the drag
    // follows the wrong finger.
    EXPECT_TRUE(piece->transform()->position() == afterSecond);
    EXPECT_EQ(scene.op->activePiece, piece);
    // Lifting the first finger lets the piece go where it is, whatever the second one does.
    Step([&] { engine::Input::OnFinger(10, engine::TouchPhase::Ended, grip + Vector2(40, 0)); });
    Step([&] { engine::Input::OnFinger(11, engine::TouchPhase::Moved, {150, 600}); });
    EXPECT_EQ(scene.op->activePiece, nullptr);
    // The first finger ended at the point it had last dragged to, so the piece must not shift on
    // release or with the second finger's later move. The second finger's touch adds no move
    // either.
    EXPECT_TRUE(piece->transform()->position() == afterSecond);
    EXPECT_EQ(scene.op->puzzleMoves, 1);
}

TEST_F(DragControllerTest, ProgressReadsHundredOnlyWithEveryPiecePlaced) {
    Begin(3);
    for (int i = 0; i < 8; ++i) scene.puzzle->OnHintClick();
    // Eight of nine pieces are placed, yet progress reads 0 and not about 89. No frame runs
    // between the hints, so each placement has to count at once, before its animation.
    EXPECT_EQ(scene.op->puzzleProgress(), 0.0f);
    scene.puzzle->OnHintClick();
    EXPECT_EQ(scene.op->puzzleProgress(), 100.0f);
}

TEST_F(DragControllerTest, AHintOnAGroupedPieceMovesTheWholeGroupTogether) {
    Begin(4);
    PourOut();
    GameObject* a = At(2, 3);
    GameObject* b = At(2, 4);
    Park(a, {1.2f, 2.0f, 0});
    Park(b, {-2.0f, -1.0f, 0});
    Drag(b, a->transform()->position() + (Target(b) - Target(a)));
    ASSERT_TRUE(scene.op->connectedPieces.contains(a));
    // Make the group the first loose piece, which the hint takes.
    a->transform()->SetAsFirstSibling();
    scene.puzzle->OnHintClick();
    // Both pieces count as placed as soon as the hint is given, while they are still on their way;
    // the positions taken next are the start of that movement.
    EXPECT_TRUE(IsPlaced(a));
    EXPECT_TRUE(IsPlaced(b));
    const Vector3 startA = a->transform()->position();
    const Vector3 startB = b->transform()->position();
    Steps(6);
    // Compares the share of the way covered after 6 frames (0.1 s). The bounds show that the
    // pieces are neither waiting nor already home; after 18 frames in all (0.3 s) both must have
    // arrived.
    const float partA = (a->transform()->position() - startA).magnitude() / (Target(a) - startA).magnitude();
    const float partB = (b->transform()->position() - startB).magnitude() / (Target(b) - startB).magnitude();
    EXPECT_GT(partA, 0.1f);
    EXPECT_LT(partA, 0.99f);
    EXPECT_NEAR(partA, partB, 0.05f) << "both moves run together";
    Steps(12);
    EXPECT_TRUE(a->transform()->position() == Target(a));
    EXPECT_TRUE(b->transform()->position() == Target(b));
}

TEST_F(DragControllerTest, RightClickTurnsALoosePieceLikeATap) {
    Begin(4, true);
    PourOut();
    GameObject* piece = At(3, 3);
    Park(piece, {0.4f, 0.2f, 0});
    const int before = static_cast<int>(piece->transform()->localEulerAngles().z);
    const Vector2 at = ScreenOf(Centre(piece));
    Step([&] {
        engine::Input::OnMouseMove(at);
        engine::Input::OnMouseButton(1, true);
    });
    Step([] { engine::Input::OnMouseButton(1, false); });
    // The remainder handles the wrap: a piece at 270 goes to 0, not 360. The right button turns
    // without picking up, so no piece is active afterwards.
    EXPECT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), (before + 90) % 360);
    EXPECT_EQ(scene.op->puzzleMoves, 1);
    EXPECT_EQ(scene.op->activePiece, nullptr);
}

}  // namespace
}  // namespace puzzletest

namespace puzzletest {
namespace {

class DeepStackTest : public BoardFixture {};

TEST_F(DeepStackTest, APieceRaisedAboveAThousandOthersStaysInViewAndPickable) {
    Begin(32);
    PourOut();
    engine::Transform* loose = scene.container->transform();
    std::vector<GameObject*> all;
    // Collects the pieces before activating any, so the next loop does not depend on the child
    // order staying the same. A 32 x 32 cut gives 1024 of them.
    for (int i = 0; i < loose->childCount(); ++i) all.push_back(loose->GetChild(i)->gameObject());
    for (GameObject* piece : all) scene.puzzle->ActivatePiece(piece);
    GameObject* top = all.back();
    ASSERT_LT(top->transform()->position().z, -10.0f) << "stacked past where a near camera would sit";
    // Passes the piece's own z along, unlike the other tests; parking it at 0 would throw away the
    // raised depth that is being tested.
    Park(top, {0.4f, 0.4f, top->transform()->position().z});
    Press(ScreenOf(Centre(top)));
    EXPECT_EQ(scene.op->activePiece, top);
    Release();
}

}  // namespace
}  // namespace puzzletest
