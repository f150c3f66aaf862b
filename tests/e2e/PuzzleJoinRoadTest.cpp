// Joining pieces as a player does it: a piece dropped beside its neighbour, from the tray or on
// the board, upright or turned, lines up with the neighbour that lay still, and from then on the
// group moves, turns, goes into its cells and into the tray as one body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kTools = "Canvas/GamePanel/ToolsRow/ToolsBar/";

Vector3 Flat(Vector3 v) {
    return {v.x, v.y, 0};
}

bool IsPlaced(GameObject* piece) {
    return piece->transform()->parent() ==
           jigsaw::GameOperatorByBoxCollider::Instance()->puzzleContainer->transform();
}

class JoinRoad {
public:
    explicit JoinRoad(int width = 540, int height = 960) : game(width, height), player(game) {}

    /// Puts the piece of cell (x, y) loose on the board, its origin `off` cells from its own cell.
    GameObject* Loose(int x, int y, Vector2 off) {
        GameObject* piece = player.PieceAt(x, y);
        const int slot = player.SlotOf(piece);
        EXPECT_GE(slot, 0) << piece->name() << " is not in the tray";
        if (slot >= 0) player.PullOut(slot, player.Target(piece) + Vector3(off.x, off.y, 0) * Cell());
        return piece;
    }
    /// As Loose, then turned upright and carried to exactly that place.
    GameObject* LooseUpright(int x, int y, Vector2 off) {
        GameObject* piece = Loose(x, y, off);
        player.TurnUpright(piece);
        const Vector3 meant = player.Target(piece) + Vector3(off.x, off.y, 0) * Cell();
        player.DragPiece(piece, Flat(meant - piece->transform()->position()));
        return piece;
    }
    float Cell() const {
        return player.Target(player.PieceAt(1, 1)).y - player.Target(player.PieceAt(1, 2)).y;
    }
    /// Where `piece` must lie to sit exactly beside `neighbour`, then `pixels` off on screen.
    Vector3 Beside(GameObject* piece, GameObject* neighbour, Vector2 pixels) {
        return neighbour->transform()->position() + player.Target(piece) - player.Target(neighbour) +
               player.PixelsOnBoard(pixels);
    }
    /// The two pieces lie exactly as in the picture (x and y; depth is only stacking).
    void ExpectLinedUp(GameObject* a, GameObject* b, const std::string& what) {
        const Vector3 seen = Flat(b->transform()->position() - a->transform()->position());
        const Vector3 meant = Flat(player.Target(b) - player.Target(a));
        EXPECT_NEAR(seen.x, meant.x, 1e-4f) << what;
        EXPECT_NEAR(seen.y, meant.y, 1e-4f) << what;
    }
    /// Dragging `grabbed` moves every piece of `group` by the same amount, on screen.
    void ExpectMovesAsOne(GameObject* grabbed, const std::vector<GameObject*>& group,
                          const std::string& what) {
        std::vector<Vector2> before;
        for (GameObject* p : group) before.push_back(player.PieceOnScreen(p));
        const Vector2 grabbedBefore = player.PieceOnScreen(grabbed);
        // To and fro, so that the group stays in the middle of the board.
        sign_ = -sign_;
        player.DragPiece(grabbed, Vector3(0.35f, -0.25f, 0) * (sign_ * Cell()));
        const Vector2 moved = player.PieceOnScreen(grabbed) - grabbedBefore;
        EXPECT_GT(moved.magnitude(), 10) << what << ": the grabbed piece did not move";
        for (size_t i = 0; i < group.size(); ++i) {
            const Vector2 d = player.PieceOnScreen(group[i]) - before[i];
            EXPECT_NEAR(d.x, moved.x, 0.5f) << what << ": " << group[i]->name() << " stayed behind";
            EXPECT_NEAR(d.y, moved.y, 0.5f) << what << ": " << group[i]->name() << " stayed behind";
        }
    }

    GameHarness game;
    PuzzlePlayer player;

private:
    float sign_ = -1;
};

struct JoinCase {
    const char* name;
    int n;
    bool rotate;
    bool fromTray;
    Vector2 pixelsOff;
    bool joins;
};

class PuzzleJoinRoadTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(PuzzleJoinRoadTest, ADropBesideTheNeighbourJoinsWithoutMovingIt) {
    const JoinCase c = GetParam();
    JoinRoad road;
    road.player.Start(c.n, c.rotate);
    const int mid = c.n / 2;
    GameObject* still =
        c.rotate ? road.LooseUpright(mid, mid, {-0.6f, -0.9f}) : road.Loose(mid, mid, {-0.6f, -0.9f});
    GameObject* dropped = road.player.PieceAt(mid + 1, mid);
    const Vector2 stillBefore = road.player.PieceOnScreen(still);
    if (c.fromTray) {
        road.player.PullOut(road.player.SlotOf(dropped), road.Beside(dropped, still, c.pixelsOff));
    } else {
        if (c.rotate) {
            road.LooseUpright(mid + 1, mid, {1.5f, 1.2f});
        } else {
            road.Loose(mid + 1, mid, {1.5f, 1.2f});
        }
        road.player.DragPiece(dropped,
                              road.Beside(dropped, still, c.pixelsOff) - dropped->transform()->position());
    }
    road.game.Screenshot(std::string("join-") + c.name);
    EXPECT_FALSE(IsPlaced(still) || IsPlaced(dropped)) << c.name << ": nothing was near its own cell";
    const Vector2 stillAfter = road.player.PieceOnScreen(still);
    EXPECT_NEAR(stillAfter.x, stillBefore.x, 0.5f) << c.name << ": the piece that lay still jumped";
    EXPECT_NEAR(stillAfter.y, stillBefore.y, 0.5f) << c.name << ": the piece that lay still jumped";
    if (c.joins) {
        road.ExpectLinedUp(still, dropped, std::string(c.name) + ": the dropped piece lines up");
        road.ExpectMovesAsOne(still, {dropped}, std::string(c.name) + ", dragging the still one");
        road.ExpectMovesAsOne(dropped, {still}, std::string(c.name) + ", dragging the dropped one");
    } else {
        const Vector2 droppedBefore = road.player.PieceOnScreen(dropped);
        road.player.DragPiece(still, Vector3(0.35f, 0.25f, 0) * road.Cell());
        const Vector2 droppedAfter = road.player.PieceOnScreen(dropped);
        EXPECT_NEAR(droppedAfter.x, droppedBefore.x, 0.5f) << c.name << ": joined though it should not";
        EXPECT_NEAR(droppedAfter.y, droppedBefore.y, 0.5f) << c.name << ": joined though it should not";
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, PuzzleJoinRoadTest,
                         ::testing::Values(JoinCase{"FromTheTray4pxOff", 4, false, true, {4, 0}, true},
                                           JoinCase{"OnTheBoard4pxOff", 4, false, false, {0, -4}, true},
                                           JoinCase{"OnTheBoardTurnedUpright", 4, true, false, {-3, 3}, true},
                                           JoinCase{"FromTheTrayStillTurned", 4, true, true, {0, 0}, false},
                                           JoinCase{"FarOff", 4, false, false, {40, 0}, false}),
                         [](const ::testing::TestParamInfo<JoinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PuzzleGroupRoadTest, AGroupMovesTurnsAndGoesIntoItsCellsAsOne) {
    JoinRoad road;
    road.player.Start(4, true);
    GameObject* a = road.LooseUpright(2, 2, {0.4f, -0.4f});
    GameObject* b = road.LooseUpright(3, 2, {0.3f, -1.6f});
    road.player.DragPiece(b, road.Beside(b, a, {2, -2}) - b->transform()->position());
    road.ExpectLinedUp(a, b, "a pair");

    // A third piece joins the pair: the pair is carried to it, and it lies still.
    GameObject* c = road.LooseUpright(3, 3, {-0.3f, -0.6f});
    const Vector2 cBefore = road.player.PieceOnScreen(c);
    const Vector3 pairTo = road.Beside(b, c, {-3, 2});
    road.player.DragPiece(a, pairTo - b->transform()->position());
    EXPECT_NEAR(road.player.PieceOnScreen(c).x, cBefore.x, 0.5f) << "the single piece jumped";
    EXPECT_NEAR(road.player.PieceOnScreen(c).y, cBefore.y, 0.5f) << "the single piece jumped";
    road.ExpectLinedUp(c, a, "the pair joined the third");
    road.ExpectLinedUp(c, b, "the pair joined the third");
    road.ExpectMovesAsOne(c, {a, b}, "three, dragging the one that lay still");

    // A tap turns the whole group about the tapped piece; four taps bring it back as it was.
    road.player.TapPiece(b);
    for (GameObject* p : {a, b, c})
        EXPECT_EQ(static_cast<int>(p->transform()->localEulerAngles().z), 90) << p->name();
    road.ExpectMovesAsOne(a, {b, c}, "three, turned");
    for (int i = 0; i < 3; ++i) road.player.TapPiece(b);
    for (GameObject* p : {a, b, c})
        EXPECT_EQ(static_cast<int>(p->transform()->localEulerAngles().z), 0) << p->name();
    road.ExpectLinedUp(c, a, "turned full circle");
    road.ExpectLinedUp(c, b, "turned full circle");

    // Carried to its cells by any member, the group is placed whole.
    road.player.DragPiece(
        c, road.player.Target(c) - c->transform()->position() + road.player.PixelsOnBoard({3, 2}));
    for (GameObject* p : {a, b, c}) {
        EXPECT_TRUE(IsPlaced(p)) << p->name() << " came apart from its group";
        EXPECT_NEAR(p->transform()->position().x, road.player.Target(p).x, 1e-4f) << p->name();
        EXPECT_NEAR(p->transform()->position().y, road.player.Target(p).y, 1e-4f) << p->name();
    }
    EXPECT_EQ(road.player.record()->placedPieces.size(), 3u);
    road.game.Screenshot("group-placed");
}

TEST(PuzzleGroupRoadTest, AGroupPutIntoTheTrayComesBackAsSinglePieces) {
    struct Road {
        const char* name;
        bool piecesIn;
    };
    for (const Road r : {Road{"dragged onto the tray", false}, Road{"pieces in", true}}) {
        JoinRoad road;
        road.player.Start(4);
        GameObject* a = road.Loose(2, 2, {0.4f, -0.4f});
        GameObject* b = road.Loose(3, 2, {0.3f, -1.6f});
        road.player.DragPiece(b, road.Beside(b, a, {0, 0}) - b->transform()->position());
        road.ExpectMovesAsOne(a, {b}, std::string(r.name) + ": joined first");
        if (r.piecesIn) {
            road.game.Tap(std::string(kTools) + "PiecesInButton");
        } else {
            road.player.DragIntoTray(a);
        }
        road.game.Seconds(1.0f);
        EXPECT_GE(road.player.SlotOf(a), 0) << r.name;
        EXPECT_GE(road.player.SlotOf(b), 0) << r.name << ": the group goes into the tray as one body";
        ASSERT_EQ(road.player.Tray().slotCount(), 16) << r.name;

        // Out again, each piece is on its own: dragging one leaves the other where it is.
        road.game.Tap(std::string(kTools) + "PiecesOutButton");
        road.game.Seconds(1.0f);
        const Vector2 bBefore = road.player.PieceOnScreen(b);
        road.player.DragPiece(a, Vector3(0.3f, 0.3f, 0) * road.Cell());
        EXPECT_NEAR(road.player.PieceOnScreen(b).x, bBefore.x, 0.5f) << r.name;
        EXPECT_NEAR(road.player.PieceOnScreen(b).y, bBefore.y, 0.5f) << r.name;
    }
}

}  // namespace
}  // namespace e2e
