// The two lessons a new player is given, walked through the real game: the drag lesson on the
// first puzzle, the turn lesson on the first piece left turned, each once per installation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/scene/GameObject.h"
#include "game_ui/GuideController.h"
#include "puzzle/PieceListView.h"
#include "storage/CGamePrefs.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::Vector2;
using Player = GameHarness::Player;

constexpr const char* kDragLesson = "GuideDialog/Frame/DragPanel";
constexpr const char* kTurnLesson = "GuideDialog/Frame/RotatePanel";

// The stored list of completed lessons, as the preference file holds it.
std::string StoredLessons(const GameHarness& game) {
    const std::string prefs = testing_support::TempFolder::Read(game.dataFolder() / "PlayerPrefs.json");
    const std::string key = "\"GUIDE_CONTROLLER_DATA_KEY\":\"";
    const auto at = prefs.find(key);
    if (at == std::string::npos) return "";
    const auto end = prefs.find('"', at + key.size());
    return prefs.substr(at + key.size(), end - at - key.size());
}

class GuideRoadTest : public ::testing::Test {
protected:
    /// Out of the tray, lying on the board.
    static bool OnBoard(GameObject* piece) {
        return piece->transform()->GetComponentInParent<jigsaw::PieceListView>(true) == nullptr &&
               piece->activeInHierarchy();
    }
    /// Pulls the first tray piece straight up out of the strip, onto the board.
    static GameObject* PullFirstUp(GameHarness& game, PuzzlePlayer& hands) {
        GameObject* piece = hands.TrayPiece(0);
        const Vector2 from = hands.SlotOnScreen(0).center();
        game.Drag(from, from + Vector2(0, 260), 16);
        game.Frames(2);
        return piece;
    }
    static bool NoLessonOpen(GameHarness& game) { return game.Find("GuideDialog") == nullptr; }
};

TEST_F(GuideRoadTest, TheFirstPuzzleTeachesTheDragUntilAPieceLeavesTheTrayAndNeverAgain) {
    testing_support::TempFolder data;
    {
        GameHarness game(540, 960, Player::New, data.path());
        PuzzlePlayer hands(game);
        hands.Start(3, false);
        ASSERT_TRUE(game.IsShown(kDragLesson)) << game.DumpUiTree();
        game.Screenshot("guide-drag-lesson");
        // The tray is left free under the lesson: the finger takes a piece out of it.
        GameObject* piece = PullFirstUp(game, hands);
        EXPECT_TRUE(OnBoard(piece)) << "the drag that ends the lesson still brings its piece";
        EXPECT_TRUE(game.FramesUntil([&] { return NoLessonOpen(game); }, 120)) << game.DumpUiTree();
        EXPECT_EQ(StoredLessons(game), "[0]");

        game.Tap("Canvas/GamePanel/BackButton");
        game.Seconds(1.5f);
        hands.Start(3, false);
        EXPECT_TRUE(NoLessonOpen(game)) << "once per installation";
    }
    GameHarness again(540, 960, Player::New, data.path());
    PuzzlePlayer againHands(again);
    againHands.Start(3, false);
    EXPECT_TRUE(NoLessonOpen(again)) << "not after a restart either";
}

TEST_F(GuideRoadTest, ATapOnTheDragLessonEndsItAsLeavingTheTrayDoes) {
    GameHarness game(540, 960, Player::New);
    PuzzlePlayer hands(game);
    hands.Start(3, false);
    ASSERT_TRUE(game.IsShown(kDragLesson));
    game.Tap({270, 600});
    EXPECT_TRUE(game.FramesUntil([&] { return NoLessonOpen(game); }, 120));
    EXPECT_EQ(StoredLessons(game), "[0]");
}

// A mouse that only passes over the tray and off it again (no button held: the pointer resting on
// the start button just above the tray, say) brings no piece out: the lesson stays until one does.
TEST_F(GuideRoadTest, AMouseWanderingOverTheTrayWithoutAPieceLeavesTheDragLessonOpen) {
    GameHarness game(540, 960, Player::New);
    PuzzlePlayer hands(game);
    hands.Start(3, false);
    ASSERT_TRUE(game.IsShown(kDragLesson));
    const Vector2 slot = hands.SlotOnScreen(0).center();
    for (const Vector2 at : {slot, slot + Vector2(0, 300), slot + Vector2(60, 0), Vector2(270, 700)}) {
        game.MouseMove(at);
        game.Frames(3);
    }
    EXPECT_TRUE(game.IsShown(kDragLesson)) << "the lesson is still waiting for a piece";
    EXPECT_EQ(StoredLessons(game), "");
    GameObject* piece = PullFirstUp(game, hands);
    EXPECT_TRUE(OnBoard(piece));
    EXPECT_TRUE(game.FramesUntil([&] { return NoLessonOpen(game); }, 120)) << game.DumpUiTree();
    EXPECT_EQ(StoredLessons(game), "[0]");
}

TEST_F(GuideRoadTest, TheFirstPieceLeftTurnedGetsTheTurnLessonAndTheTapTurnsIt) {
    GameHarness game(540, 960, Player::New);
    PuzzlePlayer hands(game);
    hands.Start(3, true);
    ASSERT_TRUE(game.IsShown(kDragLesson));
    GameObject* piece = PullFirstUp(game, hands);
    ASSERT_TRUE(OnBoard(piece));
    ASSERT_TRUE(game.FramesUntil([&] { return game.IsShown(kTurnLesson); }, 120)) << game.DumpUiTree();
    game.Seconds(0.6f);
    game.Screenshot("guide-turn-lesson");

    // The circle lies on the piece the lesson is about.
    const Vector2 s = hands.PieceOnScreen(piece);
    const Vector2 circle = game.ScreenPoint(std::string(kTurnLesson) + "/Circle");
    EXPECT_NEAR(circle.x, s.x, 4.0f);
    EXPECT_NEAR(circle.y, s.y, 4.0f);

    const float before = piece->transform()->localEulerAngles().z;
    game.Tap(circle);
    game.Seconds(0.6f);
    const float turned = piece->transform()->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(std::abs(turned - before), 180.0f), 90.0f, 0.5f) << before << " -> " << turned;
    EXPECT_TRUE(game.FramesUntil([&] { return NoLessonOpen(game); }, 120));
    EXPECT_EQ(StoredLessons(game), "[0,1]");
}

TEST_F(GuideRoadTest, APlayerWhoHasSeenBothLessonsMeetsNone) {
    GameHarness game(540, 960);  // a returning player: [0,1] stored
    PuzzlePlayer hands(game);
    hands.Start(3, true);
    EXPECT_TRUE(NoLessonOpen(game));
    EXPECT_TRUE(OnBoard(PullFirstUp(game, hands)));
    game.Seconds(0.5f);
    EXPECT_TRUE(NoLessonOpen(game));
}

TEST_F(GuideRoadTest, AHandEditedLessonListKeepsTheLessonsWorkingAndIsWrittenBackClean) {
    testing_support::TempFolder data;
    {
        GameHarness plant(540, 960, Player::New, data.path());
        // A stranger and a repeat beside the turn lesson.
        jigsaw::CGamePrefs::SetString(jigsaw::GuideController::DATA_KEY, "[7,1,1]");
        jigsaw::CGamePrefs::Save();
    }
    GameHarness game(540, 960, Player::New, data.path());
    PuzzlePlayer hands(game);
    hands.Start(3, true);
    ASSERT_TRUE(game.IsShown(kDragLesson));
    game.Tap({270, 600});
    game.Seconds(1.0f);
    EXPECT_EQ(StoredLessons(game), "[1,0]");
}

}  // namespace
}  // namespace e2e
