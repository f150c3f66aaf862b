// The way back from a solved puzzle, by the panel's back button and by the back key: both do the
// same thing (the board taken down, the progress saved, the panel's bars and looks reset, the time
// hidden, the rating offered once, "back" reported). With the skin bar open, the back key first
// slides the bar away, as a player expects of a panel that popped up.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GameHarness.h"
#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "dialogs/Dialog.h"
#include "engine/app/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game_ui/GamePanel.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/LevelData.h"
#include "puzzle/PieceListView.h"
#include "storage/CGamePrefs.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

using Core::Events::AppEventType;
constexpr const char* kPanel = "Canvas/GamePanel";

std::string Path(const char* child) {
    return std::string(kPanel) + "/" + child;
}

std::shared_ptr<engine::Texture2D> Picture() {
    auto picture = std::make_shared<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            picture->SetPixel(x, y, {0.8f, 0.3f + 0.4f * ((x / 16 + y / 16) % 2), 0.2f, 1});
    }
    picture->Apply();
    return picture;
}

int GameReportsOf(GameHarness& game, const char* action) {
    int n = 0;
    for (const auto& call : game.host().CallsOf("sendRealTimeEvents")) {
        n += call.args.size() >= 2 && call.args[0] == jigsaw::HostArg(std::string("game")) &&
             call.args[1] == jigsaw::HostArg(std::string(action));
    }
    return n;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BackKeyRoadTest : public ::testing::Test {
protected:
    // A 4 x 4 puzzle with every piece but the last in place, so that one hint solves it.
    void StartNearlySolved(GameHarness& game) {
        record = std::make_shared<jigsaw::LevelData>(4, 1, 4, false);
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) {
                if (row != 4 || column != 4) record->placedPieces.emplace_back(column, row);
            }
        }
        jigsaw::GameProgressManager::Instance().AddNewPlayedData(record);
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      AppEventType::SET_GAME_DIFFICULTY, record, Picture());
        game.Seconds(1.2f);
        panel = game.Get(kPanel).GetComponent<jigsaw::GamePanel>();
        puzzle = game.Get("PuzzleScreen/Board").GetComponent<jigsaw::GameJigsawPuzzle>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(puzzle, nullptr);
        // Where the rating dialog would open; counted here.
        panel->showRating = [this] {
            ++ratingsOffered;
            return true;
        };
    }
    std::shared_ptr<jigsaw::LevelData> record;
    jigsaw::GamePanel* panel = nullptr;
    jigsaw::GameJigsawPuzzle* puzzle = nullptr;
    int ratingsOffered = 0;
};

struct WayBack {
    const char* what;
    bool byKey;
};

// One case per way back, each its own test so that the two run side by side.
class BackKeyRoadWayTest : public BackKeyRoadTest, public ::testing::WithParamInterface<WayBack> {};

TEST_P(BackKeyRoadWayTest, TheBackKeyDoesExactlyWhatTheBackButtonDoes) {
    const WayBack c = GetParam();
    GameHarness game(540, 960);
    StartNearlySolved(game);
    game.Tap(Path("HintButton"));
    game.Seconds(1.5f);
    ASSERT_TRUE(record->isComplete()) << c.what;
    ASSERT_TRUE(game.IsShown(Path("TimeText"))) << c.what << ": the solving time";
    // The completion dialog is put away with the back key, which closes only it.
    ASSERT_TRUE(jigsaw::Dialog::CheckDialogShowing("JigsawClearDialog")) << c.what;
    game.PressKey(engine::KeyCode::Escape);
    game.Seconds(0.3f);
    ASSERT_FALSE(jigsaw::Dialog::HasDialogShowing()) << c.what;
    ASSERT_TRUE(game.IsShown(kPanel)) << c.what;
    game.Tap(Path("PreviewButton"));
    game.Tap(Path("ToolsRow/ToolsBar/EdgeButton"));
    ASSERT_TRUE(puzzle->IsPreviewing());
    game.Seconds(0.5f);
    game.host().ClearCalls();

    if (c.byKey)
        game.PressKey(engine::KeyCode::Escape);
    else
        game.Tap(Path("BackButton"));
    game.Seconds(0.8f);

    EXPECT_TRUE(game.IsShown("Canvas/HomePanel")) << c.what;
    EXPECT_FALSE(game.IsShown(kPanel)) << c.what;
    EXPECT_EQ(GameReportsOf(game, "back"), 1) << c.what;
    EXPECT_EQ(puzzle->puzzleContainer->transform()->childCount(), 0) << c.what << ": the board is taken down";
    EXPECT_EQ(jigsaw::PieceListView::Instance()->content->transform()->childCount(), 0)
        << c.what << ": and the tray";
    const std::string saved = FileText(jigsaw::GameProgressManager::FilePath());
    EXPECT_NE(saved.find(R"({"x":4.0,"y":4.0})"), std::string::npos)
        << c.what << ": the last piece is in the saved progress\n"
        << saved;
    EXPECT_EQ(ratingsOffered, 1) << c.what;
    EXPECT_TRUE(jigsaw::CGamePrefs::GetBool(jigsaw::GamePanel::kRatedKey, false)) << c.what;
    EXPECT_FALSE(game.Get(Path("TimeText")).activeSelf()) << c.what << ": the time is hidden";
    auto* previewLook = dynamic_cast<engine::ui::Image*>(panel->previewButton->targetGraphic());
    ASSERT_NE(previewLook, nullptr);
    EXPECT_EQ(previewLook->sprite(), panel->btnBg[1]) << c.what << ": the preview button looks off";
    const engine::Color edge = panel->onlyEdgeIcon->color();
    EXPECT_TRUE(edge.r > 0.95f && edge.g > 0.95f && edge.b > 0.95f) << c.what << ": the edge icon is white";
    EXPECT_EQ(panel->toolsBarInside, 0) << c.what;
    EXPECT_EQ(panel->bottomToolsBtn->localScale().x, 1) << c.what;

    // And the next puzzle comes up with its tool bar open, as always.
    game.host().ClearCalls();
    StartNearlySolved(game);
    EXPECT_EQ(GameReportsOf(game, "bottom_bar"), 1) << c.what;
    EXPECT_NEAR(panel->toolsBar->localPosition().y, 0, 0.01f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(BothWays, BackKeyRoadWayTest,
                         ::testing::Values(WayBack{"the back button", false}, WayBack{"the back key", true}),
                         [](const ::testing::TestParamInfo<WayBack>& info) {
                             return std::string(info.param.byKey ? "Key" : "Button");
                         });

TEST_F(BackKeyRoadTest, WithTheSkinBarOpenTheBackKeyFirstClosesIt) {
    GameHarness game(540, 960);
    StartNearlySolved(game);
    const float closedX = panel->skinBar->localPosition().x;
    game.Tap(Path("SkinButton"));
    game.Seconds(0.6f);
    ASSERT_NEAR(panel->skinBar->localPosition().x, 0, 0.01f) << "the skin bar is open";
    game.Screenshot("back-key-1-skins");

    game.PressKey(engine::KeyCode::Escape);
    game.Seconds(0.8f);
    EXPECT_TRUE(game.IsShown(kPanel)) << "still on the puzzle";
    EXPECT_NEAR(panel->skinBar->localPosition().x, closedX, 0.01f) << "the skin bar slid away";
    EXPECT_EQ(GameReportsOf(game, "back"), 0);
    game.Screenshot("back-key-2-skins-closed");

    game.PressKey(engine::KeyCode::Escape);
    game.Seconds(0.8f);
    EXPECT_TRUE(game.IsShown("Canvas/HomePanel"));
    EXPECT_EQ(GameReportsOf(game, "back"), 1);
}

TEST_F(BackKeyRoadTest, PressingTheBackKeyAgainDuringTheWayHomeDoesNotGoBackTwice) {
    GameHarness game(540, 960);
    StartNearlySolved(game);
    game.host().ClearCalls();

    game.PressKey(engine::KeyCode::Escape);
    game.Seconds(0.2f);
    game.PressKey(engine::KeyCode::Escape);
    game.Seconds(0.2f);
    game.PressKey(engine::KeyCode::Escape);
    // The switch home keeps the time of the first press: 0.6 s from it.
    game.Seconds(0.3f);

    EXPECT_TRUE(game.IsShown("Canvas/HomePanel"));
    EXPECT_FALSE(game.IsShown(kPanel));
    EXPECT_EQ(GameReportsOf(game, "back"), 1);
    EXPECT_EQ(ratingsOffered, 1);
    EXPECT_FALSE(engine::Application::quitRequested()) << "the game still runs";
}

}  // namespace
}  // namespace e2e
