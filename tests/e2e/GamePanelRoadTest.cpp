// The game panel as a player meets it: the tool bar slides open when the puzzle comes up, a hint
// places a piece and counts down, the preview and edge filter light their buttons, a skin swaps
// the table, and back leads home with the progress saved.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "core/EventDispatcherExtension.h"
#include "core/MainController.h"
#include "core/Reg.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game_ui/GamePanel.h"
#include "game_ui/GameSkinController.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/LevelData.h"
#include "storage/CurrencyManager.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

using Core::Events::AppEventType;
// Plays a running game by tapping nodes at their UI paths and letting simulated seconds pass, then
// checks the panel's fields, the board, the level record and the calls recorded by the host.
// StartPuzzle brings up the puzzle and leaves the panel and board pointers in the fixture for the
// tests to use. The first test is one continuous road in which later steps rely on the state left
// by earlier ones. The second starts a new game for each window shape and measures the buttons.
constexpr const char* kPanel = "Canvas/GamePanel";

// A checkerboard of 8-pixel squares in which only green changes: pixel (8, 0) gives (1 + 0) % 2 =
// 1 and green 0.7, while (8, 8) gives 2 % 2 = 0 and green 0.4.
std::shared_ptr<engine::Texture2D> Picture() {
    auto picture = std::make_shared<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            picture->SetPixel(x, y, {0.2f, 0.4f + 0.3f * ((x / 8 + y / 8) % 2), 0.8f, 1});
    }
    picture->Apply();
    return picture;
}

std::string Path(const char* child) {
    return std::string(kPanel) + "/" + child;
}

// Returns copies of the argument lists, so a result outlives a later ClearCalls. The empty check
// must come before args[0] is read.
std::vector<jigsaw::HostArgs> GameReports(GameHarness& game) {
    std::vector<jigsaw::HostArgs> found;
    for (const auto& call : game.host().CallsOf("sendRealTimeEvents")) {
        if (!call.args.empty() && call.args[0] == jigsaw::HostArg(std::string("game")))
            found.push_back(call.args);
    }
    return found;
}

// Looks at the second argument only and stops at the first match, so it proves that an action was
// reported at least once since the calls were last cleared, not how often.
bool Reported(GameHarness& game, const char* action) {
    for (const auto& args : GameReports(game)) {
        if (args.size() >= 2 && args[1] == jigsaw::HostArg(std::string(action))) return true;
    }
    return false;
}

class GamePanelRoadTest : public ::testing::Test {
protected:
    // May be called again on the same game. Each call makes a new record and looks the pointers up
    // afresh.
    void StartPuzzle(GameHarness& game) {
        record = std::make_shared<jigsaw::LevelData>(4, 1, 4, false);
        // The same shared record goes to the progress store and into the event, which lets the
        // test read the placed pieces from it later.
        jigsaw::GameProgressManager::Instance().AddNewPlayedData(record);
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      AppEventType::SET_GAME_DIFFICULTY, record, Picture());
        // The curtain swaps the screens at 0.6 s; the tool bar then slides for 0.5 s.
        game.Seconds(1.2f);
        // The 1.2 s wait covers 0.6 + 0.5 = 1.1 s, so the panel is at rest when the tests first
        // look at it.
        panel = game.Get(kPanel).GetComponent<jigsaw::GamePanel>();
        puzzle = game.Get("PuzzleScreen/Board").GetComponent<jigsaw::GameJigsawPuzzle>();
    }
    std::shared_ptr<jigsaw::LevelData> record;
    // Both pointers belong to the scene of the current game and must not be used once its harness
    // is gone.
    jigsaw::GamePanel* panel = nullptr;
    jigsaw::GameJigsawPuzzle* puzzle = nullptr;
};

TEST_F(GamePanelRoadTest, HintPreviewEdgeFilterSkinAndBackHome) {
    GameHarness game(540, 960);
    StartPuzzle(game);
    ASSERT_NE(panel, nullptr) << game.DumpUiTree();
    ASSERT_NE(puzzle, nullptr);
    ASSERT_TRUE(game.IsShown(kPanel));
    EXPECT_TRUE(Reported(game, "bottom_bar")) << "showing the panel opens the tool bar";
    // The field holds the end of the slide where the bar is not: the closed y while the bar rests
    // at 0. After going back it is 0 again.
    EXPECT_EQ(panel->toolsBarInside, jigsaw::GamePanel::kToolsBarClosedY);
    EXPECT_NEAR(panel->toolsBar->localPosition().y, 0, 0.01f) << "the slide has finished";
    EXPECT_EQ(panel->bottomToolsBtn->localScale().x, -1);
    EXPECT_TRUE(game.IsShown(Path("HintButton/HintNum")));
    EXPECT_FALSE(game.IsShown(Path("HintButton/HintAd")));
    EXPECT_EQ(panel->hintNumText->text(), "3");
    game.Screenshot("gamepanel-1-shown");

    game.Tap(Path("HintButton"));
    // The counter and badge are checked right after the tap, but the piece only after a further
    // second.
    EXPECT_EQ(jigsaw::CurrencyManager::Instance().HintCount(), 2);
    EXPECT_EQ(panel->hintNumText->text(), "2") << "the badge follows the counter";
    game.Seconds(1.0f);
    EXPECT_EQ(puzzle->puzzleContainer->transform()->childCount(), 1) << "the hint placed one piece";
    EXPECT_EQ(record->placedPieces.size(), 1u);
    game.Screenshot("gamepanel-2-hint");

    game.Tap(Path("PreviewButton"));
    EXPECT_TRUE(puzzle->IsPreviewing());
    // The target graphic comes as a more general type, and the sprite needs an Image. The pointer
    // is used again after the second tap to see the sprite change back.
    auto* previewLook = dynamic_cast<engine::ui::Image*>(panel->previewButton->targetGraphic());
    ASSERT_NE(previewLook, nullptr);
    EXPECT_EQ(previewLook->sprite(), panel->btnBg[0]) << "the button shows it is on";
    EXPECT_TRUE(Reported(game, "preview"));
    game.Seconds(0.5f);
    game.Screenshot("gamepanel-3-preview");
    game.Tap(Path("PreviewButton"));
    EXPECT_FALSE(puzzle->IsPreviewing());
    EXPECT_EQ(previewLook->sprite(), panel->btnBg[1]);

    game.Tap(Path("ToolsRow/ToolsBar/EdgeButton"));
    EXPECT_TRUE(puzzle->IsOnlyEdge);
    // White has equal green and red, so the 0.2 margin separates the green icon from the white
    // one. The same margin is used after going home.
    const engine::Color on = panel->onlyEdgeIcon->color();
    EXPECT_GT(on.g, on.r + 0.2f) << "the icon turns green";
    EXPECT_TRUE(Reported(game, "edge"));
    game.Seconds(0.5f);
    game.Screenshot("gamepanel-4-edges");

    // The skin bar slides in from the right; the second skin goes onto the table.
    auto* skins = jigsaw::GameSkinController::Instance();
    ASSERT_NE(skins, nullptr);
    // Skin1 is the second skin, counting from zero, and goes with index 1 of textures and icos.
    // With fewer than two skins this part is skipped and the test goes on.
    if (skins->SkinCount() >= 2) {
        game.Tap(Path("SkinButton"));
        game.Seconds(0.6f);
        EXPECT_NEAR(panel->skinBar->localPosition().x, 0, 0.01f);
        game.Screenshot("gamepanel-5-skins");
        game.Tap(Path("SkinBarArea/SkinBar/SkinChoices/Skin1"));
        EXPECT_EQ(skins->table->material()->mainTexture(), skins->textures[1]);
        EXPECT_EQ(panel->skinBtnIco->texture(), skins->icos[1]);
        game.Tap(Path("SkinButton"));
        game.Seconds(0.6f);
    }

    game.Tap(Path("BackButton"));
    // Long enough for the screens to swap behind the curtain at 0.6 s.
    game.Seconds(0.7f);
    auto* controller = game.Get("MainController").GetComponent<jigsaw::MainController>();
    EXPECT_TRUE(controller->isHome);
    EXPECT_TRUE(game.IsShown("Canvas/HomePanel"));
    EXPECT_FALSE(game.IsShown(kPanel));
    EXPECT_TRUE(Reported(game, "back"));
    EXPECT_TRUE(std::filesystem::exists(jigsaw::GameProgressManager::FilePath()))
        << "back saved the progress";
    EXPECT_EQ(panel->toolsBarInside, 0);
    // The edge filter was left on above, so a white icon here shows that leaving the puzzle reset
    // it.
    EXPECT_FALSE(panel->onlyEdgeIcon->color().g > panel->onlyEdgeIcon->color().r + 0.2f)
        << "the edge icon is white again";
    game.Screenshot("gamepanel-6-home");

    // Coming back opens the tool bar again and says so.
    game.host().ClearCalls();
    // The recorded calls were cleared first; otherwise the bottom_bar report from the first start
    // would satisfy the next check.
    StartPuzzle(game);
    EXPECT_TRUE(Reported(game, "bottom_bar"));
    EXPECT_NEAR(panel->toolsBar->localPosition().y, 0, 0.01f);
}

TEST_F(GamePanelRoadTest, TheButtonsStayOnScreenAndLargeEnoughOnEveryShape) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{540, 960}, Shape{720, 1600}, Shape{768, 1024}, Shape{960, 540}}) {
        // Each shape gets its own game, and StartPuzzle then replaces the pointers left from the
        // previous one.
        GameHarness game(shape.width, shape.height);
        StartPuzzle(game);
        const std::string what = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        // Canvas units per pixel: the screens canvas scales the 1080 x 1920 reference.
        const float unit = (game.ScreenPoint(kPanel, {1, 0}).x - game.ScreenPoint(kPanel, {0, 0}).x) /
                           game.Get(kPanel).GetComponent<engine::ui::RectTransform>()->rect().width;
        for (const char* button : {"BackButton", "ToolsButton", "HintButton", "PreviewButton", "SkinButton",
                                   "ToolsRow/ToolsBar/ClearButton", "ToolsRow/ToolsBar/CameraLockButton"}) {
            const engine::Vector2 low = game.ScreenPoint(Path(button), {0, 0});
            const engine::Vector2 high = game.ScreenPoint(Path(button), {1, 1});
            EXPECT_GE(low.x, 0) << what << " " << button;
            EXPECT_GE(low.y, 0) << what << " " << button;
            EXPECT_LE(high.x, shape.width) << what << " " << button;
            EXPECT_LE(high.y, shape.height) << what << " " << button;
            // Dividing by unit, the screen pixels per canvas unit, turns pixels into canvas units:
            // at 0.5, a button 48 pixels wide measures 96. The absolute value matters for a button
            // mirrored by an x scale of -1, whose left and right corners swap on screen.
            EXPECT_GE(std::abs(high.x - low.x) / unit, 96 - 0.5f)
                << what << " " << button << ": a finger's width";
        }
        game.Screenshot("gamepanel-shape-" + what);
    }
}

}  // namespace
}  // namespace e2e
