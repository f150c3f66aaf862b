// The main controller: its start steps, the timed screen switch (the swap behind a fully opaque
// curtain, isHome only at the very end), and the back key and the letter A.
#include <cmath>
#include <string>

#include "SpineScene.h"
#include "core/EventDispatcherExtension.h"
#include "core/MultiValue.h"
#include "dialogs/DialogUtil.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "puzzle/LevelData.h"

namespace spinetest {
namespace {

using Core::Events::AppEventType;

void Publish(AppEventType type) {
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(), type);
}

// Sends two values, which travel as one tuple, so a listener must read exactly a pair of shared
// pointers to LevelData and Texture2D.
void PublishDifficulty(int id, int cate, int size, bool rotate) {
    Core::EventDispatcherExtension::DispatchEvent(
        Core::Reg::EventDispatcher(), AppEventType::SET_GAME_DIFFICULTY,
        std::make_shared<jigsaw::LevelData>(id, cate, size, rotate), std::make_shared<Texture2D>(4, 4));
}

using MainControllerTest = SpineScene;

TEST_F(MainControllerTest, TheFirstFrameInitialisesTheHostAndShowsHome) {
    // The splash is hidden through the host, which only works once the interface was initialised.
    EXPECT_EQ(host->CallsOf("hideAndroidSplash").size(), 1u);
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FALSE(game->activeSelf());
    EXPECT_TRUE(controller->isHome);
    EXPECT_TRUE(Core::Reg::EventDispatcher().HasListener(AppEventType::SET_GAME_DIFFICULTY));
    EXPECT_TRUE(Core::Reg::EventDispatcher().HasListener(AppEventType::BACK_HOME));
}

TEST_F(MainControllerTest, SwitchingScreensFollowsTheCurtainsTimetable) {
    // The alpha bounds are inclusive, and equal bounds such as 0 and 0 demand an exact value.
    // homeShown and isHome are separate because the screens swap behind the curtain before the
    // controller's flag changes.
    struct Sample {
        float time;  // seconds after the event
        float minAlpha, maxAlpha;
        bool homeShown;  // which screen is up
        bool isHome;
    };
    struct Case {
        const char* what;
        bool toPuzzle;
        std::vector<Sample> samples;
    };
    // At 60 frames a second; samples sit between the marks so that a frame either way is fine.
    const Case cases[] = {
        {"to the puzzle: wait, fade in, swap, fade out, then isHome",
         true,
         {{0.25f, 0, 0, true, true},
          {0.45f, 0.5f, 0.99f, true, true},
          {0.65f, 0.5f, 1, false, true},
          {0.85f, 0.001f, 0.6f, false, true},
          {0.95f, 0, 0, false, false}}},
        {"back home: no wait",
         false,
         {{0.15f, 0.5f, 0.99f, false, false},
          {0.35f, 0.5f, 1, true, false},
          {0.55f, 0.001f, 0.6f, true, false},
          {0.65f, 0, 0, true, true}}},
    };
    // Order matters: both cases share one scene, and the trip home starts from the puzzle screen
    // where the first case ended.
    for (const Case& c : cases) {
        if (c.toPuzzle)
            PublishDifficulty(7, 2, 8, true);
        else
            Publish(AppEventType::BACK_HOME);
        float elapsed = 0;
        for (const Sample& s : c.samples) {
            // Runs frames up to the sample's time, counted from the event. The small tolerance
            // absorbs rounding in the summed sixtieths: 0.25 s takes 15 frames, and a sum a hair
            // below 0.25 does not trigger a sixteenth.
            while (elapsed + 1e-4f < s.time) {
                Frames(1);
                elapsed += 1.0f / 60.0f;
            }
            const std::string where = std::string(c.what) + " at " + std::to_string(s.time);
            EXPECT_GE(curtain->alpha(), s.minAlpha) << where;
            EXPECT_LE(curtain->alpha(), s.maxAlpha) << where;
            EXPECT_EQ(home->activeSelf(), s.homeShown) << where;
            EXPECT_EQ(game->activeSelf(), !s.homeShown) << where;
            EXPECT_EQ(controller->isHome, s.isHome) << where;
        }
    }
}

TEST_F(MainControllerTest, TheScreensSwapOnlyWhileTheCurtainIsFullyOpaque) {
    PublishDifficulty(1, 1, 8, false);
    // Negative means no swap seen yet. The loop ends at the first frame with the puzzle active or
    // after 60 frames; without a swap, -1 remains and the final check fails.
    float alphaAtSwap = -1;
    for (int i = 0; i < 60 && alphaAtSwap < 0; ++i) {
        Frames(1);
        if (game->activeSelf()) alphaAtSwap = curtain->alpha();
    }
    EXPECT_FLOAT_EQ(alphaAtSwap, 1);
}

TEST_F(MainControllerTest, StartingAPuzzleReportsTheLevelToTheHost) {
    PublishDifficulty(12, 3, 10, true);
    PublishDifficulty(5, 1, 8, false);
    // No frame runs between publishing and this read, so the reports must be sent during the
    // dispatch itself, also for a second puzzle started right after the first.
    const auto reports = host->CallsOf("sendRealTimeEvents");
    ASSERT_EQ(reports.size(), 2u);
    // The second argument joins cate, id, size and rotate: id 12 with cate 3 gives 3_12_10_True.
    // Here cate leads although the constructor takes id first, and the bool is written with a
    // capital letter.
    const jigsaw::HostArgs expectedFirst = {std::string("level_enter"), std::string("3_12_10_True"),
                                            std::string("")};
    EXPECT_EQ(reports[0].args, expectedFirst);
    ASSERT_GE(reports[1].args.size(), 2u);
    EXPECT_EQ(reports[1].args[1], jigsaw::HostArg(std::string("1_5_8_False")));
}

// Registers two minimal dialog prefabs and takes them out again afterwards, so that later tests do
// not find them.
class BackKeyTest : public MainControllerTest {
protected:
    void SetUp() override {
        MainControllerTest::SetUp();
        for (const char* name : {"Dialogs/KeyTestDialog", "Dialogs/MyJigsawDialog"}) {
            // Drops the eight characters of "Dialogs/", leaving KeyTestDialog as the object's
            // name. The factory captures the string by value because it can run after this loop
            // iteration has ended.
            const std::string objectName = std::string(name).substr(8);
            Resources::RegisterPrefab(name, [objectName] {
                GameObject* go = GameObject::Create(objectName);
                go->AddComponent<ui::RectTransform>();
                go->AddComponent<ui::Canvas>();
                go->AddComponent<jigsaw::Dialog>();
                return go;
            });
        }
    }
    void TearDown() override {
        Resources::Unregister("Dialogs/KeyTestDialog");
        Resources::Unregister("Dialogs/MyJigsawDialog");
        MainControllerTest::TearDown();
    }
};

TEST_F(BackKeyTest, WithADialogOpenTheBackKeyOnlyClosesIt) {
    ASSERT_NE(jigsaw::DialogUtil::ShowDialog("KeyTestDialog"), nullptr);
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(jigsaw::Dialog::HasDialogShowing());
    EXPECT_FALSE(Application::quitRequested()) << "on the home screen, but the key was used by the dialog";

    // On the puzzle screen too: the dialog closes and the puzzle stays.
    PublishDifficulty(1, 1, 8, false);
    // Sixty frames are one second, enough for the switch, which has cleared isHome by 0.95 s.
    Frames(60);
    ASSERT_FALSE(controller->isHome);
    ASSERT_NE(jigsaw::DialogUtil::ShowDialog("KeyTestDialog"), nullptr);
    PressKey(KeyCode::Escape);
    // Had the key also reached the controller, the switch home would be finished by now, since it
    // takes less than a second, and the checks below would fail.
    Frames(60);
    EXPECT_FALSE(controller->isHome);
    EXPECT_TRUE(game->activeSelf());
}

TEST_F(BackKeyTest, OnHomeTheBackKeyQuitsAndOnThePuzzleItGoesHome) {
    PublishDifficulty(1, 1, 8, false);
    Frames(60);
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Application::quitRequested());
    Frames(60);
    EXPECT_TRUE(controller->isHome);
    EXPECT_TRUE(home->activeSelf());
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(BackKeyTest, DuringTheSwitchToThePuzzleTheBackKeyStillCountsAsHome) {
    PublishDifficulty(1, 1, 8, false);
    Frames(30);  // half way: the puzzle is behind the curtain, isHome not yet changed
    // The key's effect follows isHome, not the active screen: after 0.5 s the puzzle is up but
    // isHome is still true, so the key quits.
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(BackKeyTest, TheLetterAOpensMyPuzzles) {
    PressKey(KeyCode::A);
    EXPECT_TRUE(jigsaw::Dialog::CheckDialogShowing("MyJigsawDialog"));
}

}  // namespace
}  // namespace spinetest
