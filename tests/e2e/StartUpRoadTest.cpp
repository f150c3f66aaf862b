// The first moments of a run: the first frame shows the home screen alone (the puzzle screen is
// built behind it afterwards), and a player who starts a puzzle at once, from the home screen or
// from the command line, still gets the whole puzzle screen: the table, the board and a full tray,
// with no frame in between that shows the bare background where the table belongs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "dialogs/CategoryListDialog.h"
#include "dialogs/Dialog.h"
#include "engine/backend/SdlImageDecoder.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using engine::Color32;
using engine::Vector2;
using testing_support::TempFolder;

// What the board camera clears to: seen where the table lies only when the table is missing.
constexpr Color32 kBareBackground{41, 31, 23, 255};
constexpr Color32 kLeft{230, 120, 20, 255};
constexpr Color32 kRight{110, 40, 160, 255};

bool Near(Color32 seen, Color32 expected, int tolerance) {
    return std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
           std::abs(seen.b - expected.b) <= tolerance;
}

// Beside the board, below the panel and above the tray: table, whatever the window's shape.
Vector2 TableSpot(int width, int height) {
    return {0.04f * static_cast<float>(width), 0.45f * static_cast<float>(height)};
}

std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Taps `at` until `answered` holds, as an impatient player does while a card still pops in.
bool TapUntil(GameHarness& game, const std::function<Vector2()>& at, const std::function<bool()>& answered) {
    for (int attempt = 0; attempt < 60 && !answered(); ++attempt) {
        game.Tap(at());
        game.Frames(1);
    }
    return answered();
}

TEST(StartUpRoadTest, APuzzleStartedAtOnceFromTheHomeScreenComesUpWhole) {
    GameHarness game(540, 960);
    ASSERT_TRUE(game.IsShown("Canvas/HomePanel/Tiles/Content/Tile_Nature"));
    EXPECT_EQ(game.Find("Canvas/GamePanel"), nullptr) << "the first frame is the home screen's alone";
    bool bareFrame = false;
    Color32 bare{};
    const auto look = [&] {
        const Color32 spot = game.PixelAt(TableSpot(game.width(), game.height()));
        if (Near(spot, kBareBackground, 6) && !bareFrame) bare = spot;
        bareFrame |= Near(spot, kBareBackground, 6);
    };

    // The tile in the very next frame, then each card's first control as soon as it answers.
    game.Tap("Canvas/HomePanel/Tiles/Content/Tile_Nature");
    look();
    jigsaw::CategoryListDialog* list = nullptr;
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            look();
            list = jigsaw::Dialog::dialogs().empty()
                       ? nullptr
                       : dynamic_cast<jigsaw::CategoryListDialog*>(jigsaw::Dialog::dialogs().back().get());
            return list != nullptr && list->listHandler && list->listHandler->ItemAt(0) != nullptr;
        },
        120))
        << game.DumpUiTree();
    const auto firstPicture = [&] {
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::ui::RectTransform* card = list->listHandler->ItemAt(0)->RectT();
        const engine::Rect r = card->rect();
        return card->GetComponentInParent<engine::ui::Canvas>(true)->WorldToScreen(
            card->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    };
    ASSERT_TRUE(TapUntil(game, firstPicture, [&] {
        return game.IsShown("SelectDifficultyDialog/Frame/StartButton");
    })) << game.DumpUiTree();
    ASSERT_TRUE(TapUntil(
        game, [&] { return game.ScreenPoint("SelectDifficultyDialog/Frame/StartButton"); },
        [&] { return !game.IsShown("SelectDifficultyDialog/Frame/StartButton"); }))
        << game.DumpUiTree();

    // Every frame of the way over, and the puzzle screen once the curtain is gone.
    for (int frame = 0; frame < 90; ++frame) {
        game.Frames(1);
        look();
    }
    EXPECT_FALSE(bareFrame) << "a frame showed " << Describe(bare) << " where the table lies";
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    game.Screenshot("start-up-at-once");
    const Color32 table = game.PixelAt(TableSpot(game.width(), game.height()));
    EXPECT_GT(table.r, kBareBackground.r + 30) << "the table's wood " << Describe(table);
    PuzzlePlayer hands(game);
    ASSERT_NE(hands.TrayPiece(0), nullptr) << "the tray holds the pieces";
    EXPECT_TRUE(hands.SlotInView(0));
}

TEST(StartUpRoadTest, APuzzleNamedOnTheCommandLineComesUpWhole) {
    TempFolder folder;
    engine::SdlImageDecoder decoder;
    // A photo orange on its left half and purple on its right.
    engine::Image photo(400, 400);
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x) photo.Set(x, y, x < 200 ? kLeft : kRight);
    ASSERT_TRUE(decoder.WritePng(photo, (folder / "photo.png").string()));

    testing_support::GameProcess process(
        JIGSAW_GAME_EXECUTABLE,
        {"--headless", "--no-host", "--window", "480x640", "--data-dir", (folder / "data").string(), "--play",
         (folder / "photo.png").string(), "--pieces", "4", "--script", "-"},
        folder / "stderr.txt");
    process.Send("waitfor Canvas/GamePanel\nwait 1.5s\nscreenshot " + (folder / "shot.png").string());
    const std::optional<std::string> text = process.State(folder / "state.json");
    ASSERT_TRUE(text) << process.ErrorOutput();
    const nlohmann::json state = nlohmann::json::parse(*text);
    EXPECT_EQ(state["screen"], "puzzle") << *text;
    EXPECT_EQ(state["puzzle"]["record"]["size"], 4);
    EXPECT_EQ(state["puzzle"]["pieces"].size(), 16u);
    process.Send("quit");
    EXPECT_EQ(process.Wait(), 0) << process.ErrorOutput();

    const std::optional<engine::Image> shot = decoder.Decode((folder / "shot.png").string(), 0, 0);
    ASSERT_TRUE(shot) << "the screenshot the script asked for";
    // Image rows run from the top; the spot is measured from the bottom.
    const Vector2 spot = TableSpot(shot->width, shot->height);
    const Color32 table = shot->At(static_cast<int>(spot.x), shot->height - 1 - static_cast<int>(spot.y));
    EXPECT_GT(table.r, kBareBackground.r + 30) << "the table's wood " << Describe(table);
    // The tray's strip along the bottom shows the photo's colours on its pieces.
    bool orange = false;
    bool purple = false;
    for (int x = 0; x < shot->width; ++x) {
        const Color32 seen = shot->At(x, shot->height - 1 - shot->height / 16);
        orange |= Near(seen, kLeft, 24);
        purple |= Near(seen, kRight, 24);
    }
    EXPECT_TRUE(orange && purple) << "pieces of both halves of the photo lie in the tray";
}

}  // namespace
}  // namespace e2e
