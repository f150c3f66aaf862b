/*
 * Follows a puzzle from build to solution and beyond: placing by drag or hint, the clock and the
 * stored record, the solved event and its zoom, the glow, the edge filter, the pickup stack,
 * rebuilding and taking down. The tests share the fixture's clock, its list of played sounds and
 * the level record. Time in the game is measured from puzzleTicks, set at each build or restart,
 * so tests set ticksMs relative to it and then let a frame or a hint act on it. Small fixtures for
 * the held piece's shadow and the board tools come further down.
 */
#include <algorithm>
#include <cmath>

#include "BoardFixture.h"
#include "core/MultiValue.h"
#include "core/events/AppEventType.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "puzzle/JigsawMain.h"
#include "puzzle/PieceNaming.h"

namespace puzzletest {
namespace {

using Core::Events::AppEventType;

class PuzzleLifecycleTest : public BoardFixture {
protected:
    // The glow is a material value: about 0.01 when the piece is dark, and above 0.05 while it is
    // lit.
    float LightOf(GameObject* piece) {
        return piece->GetComponent<engine::MeshRenderer>()->material()->GetFloat("_LightUp");
    }
};

TEST_F(PuzzleLifecycleTest, SolvingByDraggingReportsOnceWithMovesTimeAndRecord) {
    BusRecorder solved(AppEventType::JIGSAW_SOLOVED);
    Begin(2);
    PourOut();
    std::vector<GameObject*> order = {At(2, 2), At(1, 1), At(2, 1), At(1, 2)};
    for (size_t i = 0; i < order.size(); ++i) {
        // The pieces wait in a row below the board, with x at -1.0, -0.4, 0.2 and 0.8, so that
        // each is dragged from a place of its own.
        Park(order[i], {-1.0f + 0.6f * static_cast<float>(i), -1.8f, 0});
        Drag(order[i], Target(order[i]));
        EXPECT_TRUE(IsPlaced(order[i])) << i;
    }
    EXPECT_TRUE(scene.puzzle->solved());
    EXPECT_EQ(scene.puzzle->moves(), 4);
    EXPECT_EQ(scene.puzzle->puzzleMode, 2);
    // Whole seconds since the build, elapsed at the frame of the last release.
    EXPECT_EQ(scene.puzzle->time(), static_cast<float>((ticksMs - 17 - scene.puzzle->puzzleTicks) / 1000));
    EXPECT_TRUE(solved.events.empty()) << "the event waits for the end of the zoom";
    Steps(120);
    ASSERT_EQ(solved.events.size(), 1u);
    // any_cast needs exactly the type that was sent; a change to the event's payload makes it
    // throw here.
    const auto value =
        std::any_cast<Core::MultiValue<int, float, std::shared_ptr<jigsaw::LevelData>>>(solved.events[0]);
    EXPECT_EQ(value.v1(), 4);
    EXPECT_EQ(value.v3(), record);
    EXPECT_TRUE(record->isComplete());
    // Another second of frames, in which a second report of the same solution would show up.
    Steps(60);
    EXPECT_EQ(solved.events.size(), 1u);
    EXPECT_NEAR(scene.camera->orthographicSize(), scene.gameCamera->originOrthographicSize, 1e-4f)
        << "the zoom returns to where it started";
}

TEST_F(PuzzleLifecycleTest, ElapsedTimeIsWholeSecondsSinceTheBuild) {
    struct Case {
        std::int64_t elapsed;
        float seconds;
    };
    // Seconds are cut off and not rounded: 59999 ms gives 59, and 999 ms gives 0.
    const Case cases[] = {{59999, 59}, {60000, 60}, {999, 0}};
    for (const Case& c : cases) {
        Begin(2);
        const std::int64_t built = scene.puzzle->puzzleTicks;
        // Three hints leave one piece, so the hint after the clock is set is the one that solves
        // the puzzle and fixes its time.
        for (int i = 0; i < 3; ++i) scene.puzzle->OnHintClick();
        ticksMs = built + c.elapsed;
        scene.puzzle->OnHintClick();
        EXPECT_EQ(scene.puzzle->time(), c.seconds) << c.elapsed;
    }
}

TEST_F(PuzzleLifecycleTest, TheSolvingTimeCountsEveryVisitButNotTheTimeAway) {
    Begin(2);
    // The record's time is kept up to date while a puzzle runs, so the visit is ended before an
    // earlier total is put in.
    scene.puzzle->Reset();
    record->playedTime = 100.5;  // as stored by an earlier run of the game
    scene.puzzle->Restart();
    Step();
    const std::int64_t built = scene.puzzle->puzzleTicks;
    // 100.5 s stored and 20 s played make 120.5; the tolerance leaves room for the few frames that
    // run around the jump.
    ticksMs = built + 20000;
    Step();
    EXPECT_NEAR(record->playedTime, 120.5, 0.05) << "kept current while playing, for a save at any moment";

    scene.puzzle->Reset();  // the player goes home
    const double left = record->playedTime;
    // Ten minutes go by between the visits, and none of it may be added to the record.
    ticksMs += 600000;
    Steps(5);
    EXPECT_EQ(record->playedTime, left) << "the clock stops while away";

    scene.puzzle->Restart();  // and comes back
    Step();
    // Restart has set a new starting point, so these nine seconds count from the second visit and
    // not from the first build.
    ticksMs = scene.puzzle->puzzleTicks + 9000;
    for (int i = 0; i < 4; ++i) scene.puzzle->OnHintClick();
    EXPECT_TRUE(scene.puzzle->solved());
    // The fraction is dropped from the sum and not from each visit: about 120.5 + 9 gives 129.
    EXPECT_EQ(scene.puzzle->time(), std::floor(static_cast<float>(left) + 9.0f));
    const double finished = record->playedTime;
    ticksMs += 50000;
    Steps(3);
    EXPECT_EQ(record->playedTime, finished) << "a solved puzzle's clock has stopped";
}

TEST_F(PuzzleLifecycleTest, RecordingAPieceTwiceKeepsOneEntry) {
    Begin(3);
    scene.puzzle->RecordPlacedPiece(At(2, 3));
    scene.puzzle->RecordPlacedPiece(At(2, 3));
    // Entries are kept by cell, so a hint or drop that reports a piece again does not lengthen the
    // saved list.
    ASSERT_EQ(record->placedPieces.size(), 1u);
    EXPECT_EQ(record->placedPieces[0], GridPosition(2, 3));
}

TEST_F(PuzzleLifecycleTest, HintTakesTheFirstLoosePieceOrARandomTrayPiece) {
    Begin(3);
    EXPECT_EQ(TraySlots(), 9);
    scene.puzzle->OnHintClick();
    EXPECT_EQ(TraySlots(), 8);
    EXPECT_EQ(scene.op->piecesPlaced(), 1);

    PourOut();
    // With the tray empty, the hint takes from the board, and there the container's first child is
    // the next piece.
    GameObject* first = scene.container->transform()->GetChild(0)->gameObject();
    scene.puzzle->OnHintClick();
    EXPECT_TRUE(IsPlaced(first));
    EXPECT_EQ(scene.op->piecesPlaced(), 2);
    EXPECT_EQ(record->placedPieces.size(), 2u);
}

TEST_F(PuzzleLifecycleTest, AHintWithNothingLooseDoesNothing) {
    Begin(2);
    for (int i = 0; i < 4; ++i) scene.puzzle->OnHintClick();
    EXPECT_EQ(scene.op->piecesPlaced(), 4);
    scene.puzzle->OnHintClick();
    // A further hint must not raise the count above the number of pieces.
    EXPECT_EQ(scene.op->piecesPlaced(), 4);
}

TEST_F(PuzzleLifecycleTest, EdgeFilterOnAndOffRestoresTrayAndBoard) {
    Begin(4);
    std::vector<std::string> before;
    for (int i = 0; i < TraySlots(); ++i)
        before.push_back(scene.tray->content->transform()
                             ->GetChild(i)
                             ->GetComponentInChildren<jigsaw::Piece>()
                             ->gameObject()
                             ->name());
    EXPECT_TRUE(scene.puzzle->OnlyShowEdge());
    // Of 16 pieces, the 2 * 2 inner ones are hidden, which leaves 12. The call switches the filter
    // and returns its new state.
    EXPECT_EQ(TraySlots(), 12);
    EXPECT_FALSE(scene.puzzle->OnlyShowEdge());
    Step();
    ASSERT_EQ(TraySlots(), 16);
    for (int i = 0; i < TraySlots(); ++i) {
        auto* piece = scene.tray->content->transform()->GetChild(i)->GetComponentInChildren<jigsaw::Piece>();
        // Hidden pieces go back to their former places in the row; adding them at its end would
        // change the order and fail here.
        EXPECT_EQ(piece->gameObject()->name(), before[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(piece->gameObject()->activeSelf());
    }

    // On the board: interior pieces hide and come back where they lay.
    PourOut();
    // Column 2, row 3 is an inner cell of a 4 by 4 cut, while column 1 is on the edge.
    GameObject* inner = At(2, 3);
    GameObject* edge = At(1, 3);
    const Vector3 where = inner->transform()->position();
    scene.puzzle->OnlyShowEdge();
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_TRUE(edge->activeSelf());
    scene.puzzle->OnlyShowEdge();
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_TRUE(IsLoose(inner));
    EXPECT_TRUE(inner->transform()->position() == where);
}

TEST_F(PuzzleLifecycleTest, PresetPlacementsLightUpWithoutSound) {
    // Rotation is on and two cells are preset, so the angle check below tells whether placed
    // pieces are spared the random turns.
    Begin(3, true, {{1, 1}, {2, 1}});
    EXPECT_TRUE(IsPlaced(At(1, 1)));
    EXPECT_TRUE(IsPlaced(At(2, 1)));
    EXPECT_EQ(static_cast<int>(At(1, 1)->transform()->localEulerAngles().z), 0)
        << "placed pieces are never turned";
    EXPECT_TRUE(At(1, 1)->transform()->position() == Target(At(1, 1)));
    EXPECT_EQ(TraySlots(), 7);
    // Eight frames fall within the glow; forty more bring it back down to the resting value.
    Steps(8);
    EXPECT_GT(LightOf(At(1, 1)), 0.05f);
    EXPECT_TRUE(sounds.empty());
    Steps(40);
    EXPECT_NEAR(LightOf(At(1, 1)), 0.01f, 1e-4f);

    // A placement by the player plays the sound and passes the glow to its placed neighbour.
    scene.puzzle->OnHintClick();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "piece_down"), 2)
        << "the hint reports its piece twice";
}

TEST_F(PuzzleLifecycleTest, TheGlowPassesFromThePieceToItsPlacedNeighbours) {
    Begin(3, false, {{2, 2}});
    // Lets the glow of the preset piece die away first, so that light seen on it later can come
    // only from its neighbour.
    Steps(60);
    PourOut();
    GameObject* piece = At(2, 1);
    Park(piece, {1.0f, 1.0f, 0});
    Drag(piece, Target(piece));
    ASSERT_TRUE(IsPlaced(piece));
    Steps(6);  // 0.1 s: the piece glows, the neighbour not yet
    EXPECT_GT(LightOf(piece), 0.05f);
    EXPECT_NEAR(LightOf(At(2, 2)), 0.01f, 1e-3f);
    Steps(12);  // 0.3 s: the neighbour's turn
    EXPECT_GT(LightOf(At(2, 2)), 0.05f);
    // One sound for the whole chain: passing the glow on to a placed neighbour plays nothing.
    EXPECT_EQ(sounds, std::vector<std::string>{"piece_down"});
}

TEST_F(PuzzleLifecycleTest, PickingUpStacksTheNewestOnTop) {
    Begin(3);
    PourOut();
    GameObject* a = At(1, 1);
    GameObject* b = At(2, 2);
    scene.puzzle->ActivatePiece(a);
    scene.puzzle->ActivatePiece(b);
    // Picking up a second time moves the piece from the bottom to the top and leaves no gap. The
    // lowest place is 0.01 and the next 0.02, so b moves down to 0.01 and a ends at 0.02.
    scene.puzzle->ActivatePiece(a);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().z, 0.01f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().z, 0.02f);
    // Placing takes a piece out of the stack and lays it flat.
    scene.puzzle->PiecePlaced(a, false);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().z, 0.0f);
}

TEST_F(PuzzleLifecycleTest, RebuildingReusesPieceObjectsByName) {
    Begin(4);
    // The count covers every object made so far, not just those in use, which is how reuse can be
    // told from building anew.
    const int made = scene.container->createdPieceCount();
    EXPECT_EQ(made, 16);
    Begin(4);
    EXPECT_EQ(scene.container->createdPieceCount(), made) << "same size: every object reused";
    Begin(5);
    // Piece objects are found again by name, so only the names that occur in both cuts save a new
    // object. With r of them, the total is 16 + 25 - r.
    const auto four = jigsaw::PieceNaming::BuildNames("11", 4);
    const auto five = jigsaw::PieceNaming::BuildNames("11", 5);
    const auto recurring = std::count_if(five.begin(), five.end(), [&](const std::string& n) {
        return std::find(four.begin(), four.end(), n) != four.end();
    });
    EXPECT_EQ(scene.container->createdPieceCount(), made + 25 - static_cast<int>(recurring));
    EXPECT_EQ(scene.container->pieces.size(), 25u);
    // A rebuild also goes back to the playing state, mode 1 with no moves, whatever the build
    // before had reached.
    EXPECT_EQ(scene.puzzle->puzzleMode, 1);
    EXPECT_EQ(scene.op->puzzleMoves, 0);
}

TEST_F(PuzzleLifecycleTest, ClearSendsLoosePiecesBackToTheirScatterPositions) {
    Begin(3);
    scene.puzzle->OnOutsidePiece();
    Steps(40);
    GameObject* piece = At(2, 2);
    const Vector3 scattered = scene.container->originScatterPosition.at(piece->name());
    EXPECT_TRUE(piece->transform()->position() == scattered);
    // Moved away by hand, so that the return to the very position recorded at the build can be
    // seen. Clearing reuses that position and draws no new one.
    Park(piece, {0.3f, 0.2f, 0});
    scene.puzzle->OnClearClick();
    Steps(15);
    EXPECT_TRUE(piece->transform()->position() == scattered);
}

TEST_F(PuzzleLifecycleTest, PreviewTogglesAndTakingDownHidesEveryPiece) {
    Begin(3);
    EXPECT_FALSE(scene.puzzle->IsPreviewing());
    scene.puzzle->OnPreviewClick();
    EXPECT_TRUE(scene.puzzle->IsPreviewing());
    scene.puzzle->OnPreviewClick();
    EXPECT_FALSE(scene.puzzle->IsPreviewing());

    scene.puzzle->Reset();
    Step();
    EXPECT_TRUE(scene.container->pieces.empty());
    EXPECT_EQ(TraySlots(), 0);
    // The objects are not destroyed but moved under the cache, where a later build can find them
    // by name.
    EXPECT_EQ(scene.puzzle->pieceCache->transform()->childCount(), 9);
}

}  // namespace
}  // namespace puzzletest

namespace puzzletest {
namespace {

class HeldShadowTest : public BoardFixture {
protected:
    bool ShadowShown(GameObject* piece) {
        // The shadow has to be a child with exactly this name; the result is used without a null
        // check.
        return piece->transform()->Find("shadow")->gameObject()->activeSelf();
    }
};

TEST_F(HeldShadowTest, TheShadowShowsOnlyWhileAPieceIsHeldOnTheBoard) {
    Begin(3);
    PourOut();
    GameObject* piece = At(2, 2);
    Park(piece, {0.2f, 0.3f, 0});
    EXPECT_FALSE(ShadowShown(piece));
    Press(ScreenOf(Centre(piece)));
    MoveTo(ScreenOf(Centre(piece)) + Vector2(10, 0));
    EXPECT_TRUE(ShadowShown(piece));
    Release();
    // The state is read one frame after the release, so the shadow may take until then to go.
    Step();
    EXPECT_FALSE(ShadowShown(piece));
    // Placed by the drop: no shadow either.
    Drag(piece, Target(piece));
    Step();
    EXPECT_TRUE(IsPlaced(piece));
    EXPECT_FALSE(ShadowShown(piece));
}

}  // namespace
}  // namespace puzzletest

namespace puzzletest {
namespace {

class PuzzleToolsTest : public BoardFixture {};

TEST_F(PuzzleToolsTest, PiecesInSweepsEveryLoosePieceBackIntoTheTray) {
    Begin(4);
    PourOut();
    ASSERT_EQ(TraySlots(), 0);
    scene.puzzle->OnHintClick();  // one placed piece stays on the board
    scene.puzzle->OnInsidePieceClick();
    // Sixteen pieces less the one that was placed, which the sweep must leave where it is.
    EXPECT_EQ(TraySlots(), 15);
    EXPECT_EQ(scene.container->transform()->childCount(), 0);
    EXPECT_EQ(scene.op->piecesPlaced(), 1);
    Steps(60);  // the 0.8 s slide into the slots ends at rest
    GameObject* inTray =
        scene.tray->content->transform()->GetChild(0)->GetComponentInChildren<jigsaw::Piece>()->gameObject();
    // The size and depth that a piece rests at inside a slot, reached only when the slide is over.
    EXPECT_TRUE(inTray->transform()->localScale() == Vector3(3000, 3000, 3000));
    EXPECT_NEAR(inTray->transform()->localPosition().z, -0.1f, 1e-5f);
}

TEST_F(PuzzleToolsTest, TheMysteryCategoryPreviewCarriesItsCover) {
    struct Case {
        int cate;
        bool covered;
    };
    for (const Case c : {Case{-2, true}, Case{5, false}}) {
        // The last argument is the picture's category: -2 gets the cover and 5 does not.
        Begin(3, false, {}, c.cate);
        GameObject* sample = scene.puzzle->sampleImage;
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->name(), "sampleImage");
        EXPECT_FALSE(sample->activeSelf()) << "hidden until the preview is asked for";
        engine::Transform* cover = sample->transform()->Find("sampleImageMask");
        EXPECT_EQ(cover != nullptr, c.covered) << c.cate;
        if (cover != nullptr) {
            EXPECT_TRUE(cover->gameObject()->activeSelf());
            // Compares the object itself, so the cover must use the shared material and not a copy
            // of it.
            EXPECT_EQ(cover->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                      scene.main->sampleImageMask);
        }
        const auto material = sample->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        // The picture sits on the preview in both cases; the cover is a separate child in front of
        // nothing else, and the preview's own material does not change.
        EXPECT_EQ(material->mainTexture(), picture);
    }
}

TEST_F(PuzzleToolsTest, TheSolvedZoomGoesInAFifthAndComesBack) {
    Begin(2);
    const float start = scene.camera->orthographicSize();
    for (int i = 0; i < 4; ++i) scene.puzzle->OnHintClick();
    ASSERT_TRUE(scene.puzzle->solved());
    float closest = start;
    for (int i = 0; i < 150; ++i) {
        Step();
        // Watched in every frame, because the closest point lies in the middle of the movement and
        // the last frame shows only the return.
        closest = std::min(closest, scene.camera->orthographicSize());
    }
    // A smaller orthographic size shows less of the scene. A fifth closer is 0.8 of the start, and
    // the limits 0.85 and 0.7 leave room for where the frames fall.
    EXPECT_LT(closest, start * 0.85f);
    EXPECT_GT(closest, start * 0.7f);
    EXPECT_NEAR(scene.camera->orthographicSize(), start, 1e-4f);
}

}  // namespace
}  // namespace puzzletest

namespace puzzletest {
namespace {

TEST_F(PuzzleLifecycleTest, ARecordClaimingAnAbsurdCutIsBuiltNoFinerThanTheFinestOne) {
    // Sizes as a hand-edited save file could hold them.
    struct Case {
        std::int32_t stored;
        float built;
    };
    // Stored sizes are held within 0 to 100: 101 and 1,000,000 both become 100, and -5 becomes 0.
    // Used as it stands, 1,000,000 would mean a million times a million cells.
    const Case cases[] = {{8, 8}, {100, 100}, {101, 100}, {1'000'000, 100}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        // The record is set directly and Begin is not called, so only the size is worked out and
        // no board is built for these values.
        scene.puzzle->levelData = std::make_shared<jigsaw::LevelData>(1, 1, c.stored, false);
        EXPECT_EQ(scene.puzzle->size(), Vector2(c.built, c.built)) << c.stored;
    }
}

}  // namespace
}  // namespace puzzletest
