// The first player's road: the game starts on the home screen, a confirmed difficulty fades over
// to the puzzle screen in 0.9 s, and "back home" fades back in 0.6 s, with a screenshot at each stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameHarness.h"
#include "core/EventDispatcherExtension.h"
#include "core/MainController.h"
#include "core/Reg.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogUtil.h"
#include "engine/app/Application.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "puzzle/LevelData.h"

namespace e2e {
namespace {

using Core::Events::AppEventType;

/// A small opaque picture: warm stripes, so that the pieces show.
std::shared_ptr<engine::Texture2D> Picture() {
    auto picture = std::make_shared<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            picture->SetPixel(x, y, {0.9f, 0.4f + 0.3f * ((x / 8 + y / 8) % 2), 0.2f, 1});
    }
    picture->Apply();
    return picture;
}

bool Near(engine::Color32 a, engine::Color c, int tolerance = 6) {
    const engine::Color32 b(c);
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(ScreenSwitchTest, HomeToPuzzleAndBack) {
    GameHarness game(540, 960);
    auto* controller = game.Get("MainController").GetComponent<jigsaw::MainController>();
    ASSERT_NE(controller, nullptr);
    // A point of the screen away from the title cards: the home screen's paper, or the table.
    const engine::Vector2 probe{40, 300};
    const engine::Color paper{0.965f, 0.945f, 0.906f, 1};
    const engine::Color curtain{0.08f, 0.10f, 0.12f, 1};

    EXPECT_TRUE(game.IsShown("Canvas/HomePanel"));
    EXPECT_FALSE(game.IsShown("Canvas/GamePanel"));
    EXPECT_TRUE(controller->isHome);
    EXPECT_EQ(game.host().CallsOf("hideAndroidSplash").size(), 1u);
    game.Screenshot("switch-1-home");
    EXPECT_TRUE(Near(game.PixelAt(probe), paper)) << game.DumpUiTree();

    Core::EventDispatcherExtension::DispatchEvent(
        Core::Reg::EventDispatcher(), AppEventType::SET_GAME_DIFFICULTY,
        std::make_shared<jigsaw::LevelData>(3, 1, 8, false), Picture());
    game.Seconds(0.6f);
    EXPECT_TRUE(Near(game.PixelAt(probe), curtain)) << "the curtain covers the swap";
    game.Screenshot("switch-2-curtain");
    game.Seconds(0.35f);
    EXPECT_FALSE(controller->isHome);
    EXPECT_FALSE(game.IsShown("Canvas/HomePanel"));
    EXPECT_TRUE(game.IsShown("Canvas/GamePanel"));
    EXPECT_FALSE(Near(game.PixelAt(probe), paper, 20)) << "the home screen is gone";
    EXPECT_FALSE(Near(game.PixelAt(probe), curtain, 20)) << "and so is the curtain: the table shows";
    // The puzzle was built behind the curtain: every piece of the 8 x 8 record waits in the tray.
    EXPECT_EQ(game.Get("PuzzleScreen/GameCanvas/PieceTray/Viewport/Content").transform()->childCount(), 64)
        << game.DumpUiTree();
    game.Screenshot("switch-3-puzzle");

    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(), AppEventType::BACK_HOME);
    game.Seconds(0.65f);
    EXPECT_TRUE(controller->isHome);
    EXPECT_TRUE(game.IsShown("Canvas/HomePanel"));
    EXPECT_FALSE(game.IsShown("Canvas/GamePanel"));
    EXPECT_TRUE(Near(game.PixelAt(probe), paper));
    game.Screenshot("switch-4-home-again");
}

TEST(ScreenSwitchTest, TheTestDialogOpensClosesByItsButtonAndByTheBackKey) {
    GameHarness game(540, 960);
    ASSERT_NE(jigsaw::DialogUtil::ShowDialog("TestDialog"), nullptr);
    game.Seconds(0.6f);
    game.Screenshot("dialog-open");
    const std::string tree = game.DumpUiTree();
    EXPECT_NE(tree.find("TestDialog"), std::string::npos) << tree;
    game.Tap(game.ScreenPoint("TestDialog/Frame/CloseButton"));
    EXPECT_FALSE(jigsaw::Dialog::HasDialogShowing());
    game.Frames(1);
    EXPECT_EQ(game.Find("TestDialog"), nullptr);

    ASSERT_NE(jigsaw::DialogUtil::ShowDialog("TestDialog"), nullptr);
    game.Seconds(0.6f);
    game.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(jigsaw::Dialog::HasDialogShowing());
    EXPECT_FALSE(engine::Application::quitRequested()) << "the key closed the dialog only";
    game.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Application::quitRequested()) << "on the home screen the back key quits";
}

TEST(ScreenSwitchTest, TheScreensFollowTheWindowsShape) {
    GameHarness game(540, 960);
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{540, 960}, Shape{768, 1024}, Shape{960, 540}, Shape{360, 640}}) {
        game.Resize(shape.width, shape.height);
        game.Frames(2);
        const std::string what = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        // The home screen fills the window and its title card stays at the top: centred on an
        // upright window, at the head of the left column on a wide one.
        const engine::Vector2 low = game.ScreenPoint("Canvas/HomePanel", {0, 0});
        const engine::Vector2 high = game.ScreenPoint("Canvas/HomePanel", {1, 1});
        EXPECT_NEAR(low.x, 0, 0.5f) << what;
        EXPECT_NEAR(low.y, 0, 0.5f) << what;
        EXPECT_NEAR(high.x, shape.width, 0.5f) << what;
        EXPECT_NEAR(high.y, shape.height, 0.5f) << what;
        const engine::Vector2 card = game.ScreenPoint("Canvas/HomePanel/TitleCard");
        if (shape.height >= shape.width) {
            EXPECT_NEAR(card.x, shape.width / 2.0f, 0.5f) << what;
        } else {
            EXPECT_GE(game.ScreenPoint("Canvas/HomePanel/TitleCard", {0, 0.5f}).x, 0) << what;
            EXPECT_LT(card.x, shape.width / 4.0f) << what << ": the left column";
        }
        EXPECT_GT(card.y, shape.height / 2.0f) << what;
        EXPECT_LT(game.ScreenPoint("Canvas/HomePanel/TitleCard", {0.5f, 1}).y, shape.height)
            << what << ": on screen";
    }
    game.Screenshot("home-landscape-then-small");
}

}  // namespace
}  // namespace e2e
