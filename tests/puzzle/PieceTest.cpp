/*
 * Puts single pieces of a built board through the changes a jigsaw::Piece has to survive: quarter
 * turns, a trip into the tray and out again, a tween cut short, and the final snap to a target.
 * Each test builds a cut with Begin, empties the tray with PourOut and picks a piece by its cell
 * with At. Steps then runs frames, so a value read before it shows what happened at once and a
 * value read after it shows where things came to rest.
 */
#include "BoardFixture.h"
#include "engine/tween/Tweens.h"

namespace puzzletest {
namespace {

class PieceTest : public BoardFixture {
protected:
    jigsaw::Piece* PieceOf(GameObject* object) { return object->GetComponent<jigsaw::Piece>(); }
};

TEST_F(PieceTest, SlotOffsetFollowsTheTurnOnTheBoard) {
    Begin(4);
    PourOut();
    GameObject* object = At(2, 2);
    struct Case {
        int turns;
        Vector2 tray, board;
    };
    const Case cases[] = {
        {0, {0, 0}, {0, 0}},
        {1, {125, 0}, {1, 0}},      // up points right
        {2, {125, -125}, {1, -1}},  // upside down
        {3, {0, -125}, {0, -1}},    // up points left
    };
    for (const Case& c : cases) {
        // The last argument true sets the piece upright, so each case counts its turns from zero
        // and not from where the case before ended.
        scene.container->RotateSinglePiece(object, false, true);
        for (int i = 0; i < c.turns; ++i) scene.container->RotateSinglePiece(object, false, false);
        EXPECT_EQ(jigsaw::Piece::OffsetByRotate(object->transform(), 125), c.tray) << c.turns;
        EXPECT_EQ(jigsaw::Piece::OffsetByRotate(object->transform(), 1), c.board) << c.turns;
    }
}

TEST_F(PieceTest, PopRestoresTheScaleAndDepthItHadBeforeThePush) {
    Begin(3);
    PourOut();
    GameObject* object = At(2, 2);
    jigsaw::Piece* piece = PieceOf(object);
    Park(object, {0.5f, 0.5f, 0});
    scene.puzzle->ActivatePiece(object);  // raised in the stack
    // Read after ActivatePiece, because raising the piece in the stack changes its depth and it is
    // the raised depth that must come back.
    const Vector3 scale = object->transform()->localScale();
    const float depth = object->transform()->position().z;
    scene.tray->Push(piece, true, 0.3f);
    // Thirty frames at about 60 a second outlast the 0.3 s slide, which needs about 18.
    Steps(30);
    EXPECT_EQ(object->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_TRUE(object->transform()->localScale() == Vector3(3000, 3000, 3000));
    // The 123 passed as z must not survive: x comes from the argument, depth from before the push.
    const Vector2 r = piece->PopByUI({1.0f, -0.5f, 123.0f});
    EXPECT_EQ(r, Vector2(0, 0));
    EXPECT_TRUE(object->transform()->localScale() == scale);
    EXPECT_FLOAT_EQ(object->transform()->position().z, depth);
    EXPECT_FLOAT_EQ(object->transform()->position().x, 1.0f);
    EXPECT_EQ(object->layer(), engine::LayerMask::NameToLayer("DragPiece"));
    EXPECT_TRUE(IsLoose(object));
}

TEST_F(PieceTest, ATweenStillRunningStopsWhenThePieceChangesPlace) {
    Begin(3);
    PourOut();
    GameObject* object = At(1, 2);
    jigsaw::Piece* piece = PieceOf(object);
    Park(object, {0, 0, 0});
    engine::Tweens::Move(object->transform(), {2, 2, 0}, 1.0f);
    Steps(3);
    scene.tray->Push(piece, false, 0.3f);
    // Pushed without the slide, so the piece is already at rest here and a later change could come
    // only from the old tween.
    const Vector3 resting = object->transform()->localPosition();
    Steps(30);
    EXPECT_TRUE(object->transform()->localPosition() == resting) << "the board move no longer runs";

    engine::Tweens::Move(object->transform(), {5, 5, 5}, 1.0f);
    Steps(2);
    piece->PopByUI({-1, 1, 0});
    const Vector3 out = object->transform()->position();
    Steps(30);
    EXPECT_TRUE(object->transform()->position() == out);
}

TEST_F(PieceTest, RectIsAUnitSquareAroundThePosition) {
    Begin(2);
    PourOut();
    GameObject* object = At(1, 1);
    Park(object, {3, 4, 0.7f});
    const engine::Rect rect = PieceOf(object)->rect();
    // Half a unit to each side of (3, 4): 3 - 0.5 = 2.5 and 4 + 0.5 = 4.5. The depth 0.7 plays no
    // part.
    EXPECT_FLOAT_EQ(rect.xMin(), 2.5f);
    EXPECT_FLOAT_EQ(rect.xMax(), 3.5f);
    EXPECT_FLOAT_EQ(rect.yMin(), 3.5f);
    EXPECT_FLOAT_EQ(rect.yMax(), 4.5f);
}

TEST_F(PieceTest, AdsorptionMovesToTheTargetAndMarksReady) {
    Begin(2);
    PourOut();
    jigsaw::Piece* piece = PieceOf(At(2, 1));
    EXPECT_FALSE(piece->Ready());
    piece->SetTarget({1.5f, -0.5f});
    piece->Adsorption();
    EXPECT_TRUE(piece->Ready());
    // Ready is already true before the move has run; these frames let the piece arrive.
    Steps(15);
    EXPECT_TRUE(piece->transform()->position() == Vector3(1.5f, -0.5f, 0));
}

}  // namespace
}  // namespace puzzletest
