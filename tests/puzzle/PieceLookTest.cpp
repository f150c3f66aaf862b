// The look of a piece through its states (loose, held, placed, in the tray), shadows that fall
// the same way on screen whatever a piece's turn, and the placement's settle ending at the scale
// the piece rests at whatever interrupts it.
#include <functional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "puzzle/PieceLook.h"

namespace puzzletest {
namespace {

using jigsaw::PieceLook;

class PieceLookTest : public BoardFixture {
protected:
    bool Shown(GameObject* piece, const char* part) {
        GameObject* child = PieceLook::Child(piece, part);
        return child != nullptr && child->activeSelf();
    }
    /// Which of held shadow, loose shadow and glow show, as "HLG" letters or "-".
    std::string Look(GameObject* piece) {
        std::string look;
        look += Shown(piece, PieceLook::kHeldShadowName) ? 'H' : '-';
        look += Shown(piece, PieceLook::kLooseShadowName) ? 'L' : '-';
        look += Shown(piece, PieceLook::kGlowName) ? 'G' : '-';
        return look;
    }
    /// Where a shadow lies from its piece, on the board's plane, in cells.
    Vector2 Fall(GameObject* piece, const char* part) {
        const Vector3 d =
            PieceLook::Child(piece, part)->transform()->position() - piece->transform()->position();
        const float cell = piece->GetComponent<jigsaw::Piece>()->W();
        return {d.x / cell, d.y / cell};
    }
    /// The local scale a piece has lying on the board (remembered while it is in the tray).
    Vector3 BoardScale(GameObject* piece) const {
        if (IsLoose(piece) || IsPlaced(piece)) return piece->transform()->localScale();
        return piece->GetComponent<jigsaw::Piece>()->scale;
    }
};

TEST_F(PieceLookTest, EachStateShowsItsShadowAndAPlacementItsGlow) {
    Begin(3);
    PourOut();
    GameObject* piece = At(2, 2);
    Park(piece, {0.2f, 0.3f, 0});
    EXPECT_EQ(Look(piece), "-L-") << "loose on the board";

    Press(ScreenOf(Centre(piece)));
    MoveTo(ScreenOf(Centre(piece)) + Vector2(10, 0));
    EXPECT_EQ(Look(piece), "H--") << "held";
    Release();
    Step();
    EXPECT_EQ(Look(piece), "-L-") << "let go";

    Drag(piece, Target(piece));
    Step();
    ASSERT_TRUE(IsPlaced(piece));
    EXPECT_EQ(Look(piece), "--G") << "just placed";
    Steps(60);
    EXPECT_EQ(Look(piece), "---") << "placed, once the glow has faded";

    GameObject* other = At(1, 1);
    Park(other, {0.2f, 0.3f, 0});
    scene.puzzle->OnInsidePieceClick();
    Steps(60);
    EXPECT_EQ(Look(other), "---") << "swept into the tray";
    scene.puzzle->OnOutsidePiece();
    Steps(40);
    EXPECT_EQ(Look(other), "-L-") << "poured out again";
}

TEST_F(PieceLookTest, AJoinGlowsTheDroppedPieceAndItsNewNeighbourAndTheirShadowsLieUnderBoth) {
    Begin(3);
    PourOut();
    GameObject* still = At(1, 1);
    GameObject* dropped = At(2, 1);
    Park(still, {0.2f, 0.3f, 0});
    Park(dropped, {1.5f, -1.0f, 0});
    Steps(60);
    Drag(dropped, still->transform()->position() + Target(dropped) - Target(still));
    ASSERT_EQ(scene.op->connectedPieces[dropped].size(), 1u) << "no join";
    EXPECT_EQ(Look(dropped), "-LG");
    // Joined pieces cover each other's shadows: both shadows lie behind both bodies.
    for (GameObject* piece : {still, dropped}) {
        const float shadow = PieceLook::Child(piece, PieceLook::kLooseShadowName)->transform()->position().z;
        EXPECT_GT(shadow, still->transform()->position().z) << piece->name();
        EXPECT_GT(shadow, dropped->transform()->position().z) << piece->name();
    }
    Steps(12);
    EXPECT_EQ(Look(still), "-LG") << "the glow passes to the piece it joined";
    Steps(60);
    EXPECT_EQ(Look(dropped), "-L-");
    EXPECT_EQ(Look(still), "-L-");
}

TEST_F(PieceLookTest, ShadowsFallDownAndRightOnScreenWhateverThePieceIsTurned) {
    Begin(3, true);
    PourOut();
    GameObject* piece = At(2, 2);
    Park(piece, {0.2f, 0.3f, 0});
    Steps(2);
    for (int turn = 0; turn < 4; ++turn) {
        const std::string at =
            "turned " + std::to_string(static_cast<int>(piece->transform()->localEulerAngles().z));
        const Vector2 loose = Fall(piece, PieceLook::kLooseShadowName);
        EXPECT_GT(loose.x, 0.03f) << at;
        EXPECT_LT(loose.y, -0.03f) << at;
        // Held: the larger shadow falls the same way, farther.
        Press(ScreenOf(Centre(piece)));
        MoveTo(ScreenOf(Centre(piece)));
        const Vector2 held = Fall(piece, PieceLook::kHeldShadowName);
        EXPECT_GT(held.x, loose.x + 0.01f) << at;
        EXPECT_LT(held.y, loose.y - 0.01f) << at;
        Release();
        Steps(2);
        // A short tap turns it a quarter.
        Press(ScreenOf(Centre(piece)));
        Release();
        Steps(3);
    }
}

TEST_F(PieceLookTest, TheSettleEndsAtTheRestScaleWhateverInterruptsIt) {
    struct Case {
        const char* name;
        // Places or joins a piece and interrupts the settle; answers the piece.
        std::function<GameObject*()> play;
    };
    const std::vector<Case> cases = {
        {"left to finish",
         [this] {
             GameObject* p = At(2, 2);
             Park(p, {0.2f, 0.3f, 0});
             Drag(p, Target(p));
             return p;
         }},
        {"placed twice by a hint",
         [this] {
             GameObject* p = scene.container->transform()->GetChild(0)->gameObject();
             scene.puzzle->OnHintClick();
             return p;
         }},
        {"joined and swept into the tray at once",
         [this] {
             GameObject* still = At(1, 1);
             GameObject* dropped = At(2, 1);
             Park(still, {0.2f, 0.3f, 0});
             Park(dropped, {1.5f, -1.0f, 0});
             Drag(dropped, still->transform()->position() + Target(dropped) - Target(still));
             scene.puzzle->OnInsidePieceClick();
             Steps(40);
             scene.puzzle->OnOutsidePiece();
             return dropped;
         }},
        {"placed and the puzzle built again at once",
         [this] {
             GameObject* p = At(3, 3);
             Park(p, {0.2f, 0.3f, 0});
             Drag(p, Target(p));
             Begin(3);
             return p;
         }},
    };
    for (const Case& c : cases) {
        Begin(3);
        PourOut();
        const Vector3 rest = BoardScale(At(1, 2));  // every piece rests at the same scale
        GameObject* piece = c.play();
        Steps(40);
        const Vector3 seen = BoardScale(piece);
        EXPECT_TRUE(seen == rest) << c.name << ": scale " << seen.x << " instead of " << rest.x;
    }
}

TEST_F(PieceLookTest, APlacementSettlesFromALittleAboveItsSize) {
    Begin(3);
    PourOut();
    GameObject* piece = At(2, 2);
    Park(piece, {0.2f, 0.3f, 0});
    const float rest = piece->transform()->localScale().x;
    Drag(piece, Target(piece));
    ASSERT_TRUE(IsPlaced(piece));
    EXPECT_GT(piece->transform()->localScale().x, rest * 1.01f) << "it lands a touch large";
    Steps(30);
    EXPECT_EQ(piece->transform()->localScale().x, rest);
}

TEST_F(PieceLookTest, RestoredPiecesLieFlatWithNoGlow) {
    Begin(3, false, {{1, 1}, {2, 1}});
    for (GameObject* piece : {At(1, 1), At(2, 1)}) {
        ASSERT_TRUE(IsPlaced(piece));
        EXPECT_EQ(Look(piece), "---") << piece->name();
        EXPECT_TRUE(BoardScale(piece) == BoardScale(At(3, 3))) << piece->name();
    }
}

}  // namespace
}  // namespace puzzletest
