// The two lessons a new player is given, walked through the real game: the drag lesson on the
// first puzzle, the turn lesson on the first piece left turned, each once per installation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "core/events/AppEventType.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game_ui/GuideController.h"
#include "puzzle/GameCamera.h"
#include "puzzle/LevelData.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "storage/CGamePrefs.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using Core::Events::AppEventType;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Player = GameHarness::Player;

constexpr const char* kDragLesson = "GuideDialog/Frame/DragPanel";
constexpr const char* kTurnLesson = "GuideDialog/Frame/RotatePanel";

std::shared_ptr<engine::Texture2D> Picture() {
    engine::Image image(240, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x), 90, static_cast<std::uint8_t>(y), 255});
    return std::make_shared<engine::Texture2D>(std::move(image));
}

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
    void Start(GameHarness& game, bool rotate) {
        auto record = std::make_shared<jigsaw::LevelData>(3, 1, 3, rotate);
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      AppEventType::SET_GAME_DIFFICULTY, record, Picture());
        game.Seconds(1.5f);
        ASSERT_TRUE(game.IsShown("Canvas/GamePanel"));
    }
    static GameObject* FirstTrayPiece() {
        return jigsaw::PieceListView::Instance()
            ->content->transform()
            ->GetChild(0)
            ->GetComponentInChildren<jigsaw::Piece>()
            ->gameObject();
    }
    static Vector2 SlotPoint(GameObject* piece) {
        auto* slot = dynamic_cast<engine::ui::RectTransform*>(piece->transform()->parent());
        const auto corners = slot->GetWorldCorners();
        const Vector3 s =
            jigsaw::GameCamera::Instance()->uiCamera()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return {s.x, s.y};
    }
    /// Out of the tray, lying on the board.
    static bool OnBoard(GameObject* piece) {
        return piece->transform()->GetComponentInParent<jigsaw::PieceListView>(true) == nullptr &&
               piece->activeInHierarchy();
    }
    /// Pulls the first tray piece straight up out of the strip, onto the board.
    static GameObject* PullFirstUp(GameHarness& game) {
        GameObject* piece = FirstTrayPiece();
        const Vector2 from = SlotPoint(piece);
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
        Start(game, false);
        ASSERT_TRUE(game.IsShown(kDragLesson)) << game.DumpUiTree();
        game.Screenshot("guide-drag-lesson");
        // The tray is left free under the lesson: the finger takes a piece out of it.
        GameObject* piece = PullFirstUp(game);
        EXPECT_TRUE(OnBoard(piece)) << "the drag that ends the lesson still brings its piece";
        EXPECT_TRUE(game.FramesUntil([&] { return NoLessonOpen(game); }, 120)) << game.DumpUiTree();
        EXPECT_EQ(StoredLessons(game), "[0]");

        game.Tap("Canvas/GamePanel/BackButton");
        game.Seconds(1.5f);
        Start(game, false);
        EXPECT_TRUE(NoLessonOpen(game)) << "once per installation";
    }
    GameHarness again(540, 960, Player::New, data.path());
    Start(again, false);
    EXPECT_TRUE(NoLessonOpen(again)) << "not after a restart either";
}

TEST_F(GuideRoadTest, ATapOnTheDragLessonEndsItAsLeavingTheTrayDoes) {
    GameHarness game(540, 960, Player::New);
    Start(game, false);
    ASSERT_TRUE(game.IsShown(kDragLesson));
    game.Tap({270, 600});
    EXPECT_TRUE(game.FramesUntil([&] { return NoLessonOpen(game); }, 120));
    EXPECT_EQ(StoredLessons(game), "[0]");
}

TEST_F(GuideRoadTest, TheFirstPieceLeftTurnedGetsTheTurnLessonAndTheTapTurnsIt) {
    GameHarness game(540, 960, Player::New);
    Start(game, true);
    ASSERT_TRUE(game.IsShown(kDragLesson));
    GameObject* piece = PullFirstUp(game);
    ASSERT_TRUE(OnBoard(piece));
    ASSERT_TRUE(game.FramesUntil([&] { return game.IsShown(kTurnLesson); }, 120)) << game.DumpUiTree();
    game.Seconds(0.6f);
    game.Screenshot("guide-turn-lesson");

    // The circle lies on the piece the lesson is about.
    const Vector3 centre = piece->GetComponent<jigsaw::Piece>()->GetCenterPosition();
    const Vector3 s = jigsaw::GameCamera::Instance()->camera()->WorldToScreenPoint(centre);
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
    Start(game, true);
    EXPECT_TRUE(NoLessonOpen(game));
    EXPECT_TRUE(OnBoard(PullFirstUp(game)));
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
    Start(game, true);
    ASSERT_TRUE(game.IsShown(kDragLesson));
    game.Tap({270, 600});
    game.Seconds(1.0f);
    EXPECT_EQ(StoredLessons(game), "[1,0]");
}

}  // namespace
}  // namespace e2e
