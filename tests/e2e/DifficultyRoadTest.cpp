// The road into a puzzle: a picture's difficulty dialog opens for a record with its catalogue
// picture and the cut previewed over it, the player drags the pieces slider's handle, turns
// rotation on, presses the start button, and the puzzle screen comes up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "content/dialogs/SelectDifficultyDialogTemplate.h"
#include "dialogs/DeviceDate.h"
#include "dialogs/Dialog.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "puzzle/LevelData.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

constexpr const char* kDialog = "SelectDifficultyDialog/Frame";

std::string TextAt(const GameHarness& game, const std::string& path) {
    const auto* text = game.Get(path).GetComponent<engine::ui::Text>();
    return text != nullptr ? text->text() : "(no text)";
}

bool NearWhite(engine::Color32 c) {
    return c.r >= 215 && c.g >= 215 && c.b >= 215;
}

// Whether a cut's white core crosses `at`: the pixels within two of it across the cut (a cut is
// a few pixels wide, and a point between pixel rows may fall on its soft edge).
bool CutAt(const GameHarness& game, engine::Vector2 at, engine::Vector2 across) {
    for (int d = -2; d <= 2; ++d) {
        if (NearWhite(game.PixelAt(at + across * static_cast<float>(d)))) return true;
    }
    return false;
}

TEST(DifficultyRoadTest, DragTheSliderStartAndThePuzzleScreenAppears) {
    GameHarness game(540, 960);
    auto record = std::make_shared<jigsaw::LevelData>(2, 1, 3, false);
    jigsaw::SelectDifficultyDialog* dialog = jigsaw::SelectDifficultyDialog::ShowDialog(record);
    ASSERT_NE(dialog, nullptr);
    game.Seconds(0.6f);  // the pop-in
    game.Screenshot("difficulty-1-open");
    const std::string picturePath = std::string(kDialog) + "/PictureCard/Picture";
    ASSERT_TRUE(game.IsShown(picturePath)) << game.DumpUiTree();
    EXPECT_NE(dialog->rawImage->texture(), nullptr) << "the catalogue's picture";
    EXPECT_EQ(TextAt(game, std::string(kDialog) + "/PiecesText"), "Pieces: 64");
    EXPECT_EQ(TextAt(game, std::string(kDialog) + "/StartButton/Label"), "New Game");
    EXPECT_EQ(game.host().CallsOf("hideBanner").size(), 1u);

    // The cut over the picture: the borders of an 8 x 8 grid are drawn, the cells' middles are not
    // covered. Sampled near a cell's corner, where the cut runs straight.
    int clearMiddles = 0;
    for (int k = 1; k < 8; k += 2) {
        for (int j = 0; j < 8; j += 3) {
            const engine::Vector2 onBorder = game.ScreenPoint(picturePath, {(j + 0.1f) / 8, k / 8.0f});
            EXPECT_TRUE(CutAt(game, onBorder, {0, 1})) << "horizontal cut " << k << " at cell " << j;
            const engine::Vector2 onVertical = game.ScreenPoint(picturePath, {k / 8.0f, (j + 0.1f) / 8});
            EXPECT_TRUE(CutAt(game, onVertical, {1, 0})) << "vertical cut " << k << " at cell " << j;
            clearMiddles +=
                !NearWhite(game.PixelAt(game.ScreenPoint(picturePath, {(j + 0.5f) / 8, (k + 0.5f) / 8})));
        }
    }
    EXPECT_GE(clearMiddles, 8) << "the picture shows between the cuts";

    // Drag the handle a quarter along the track: 4 to 16 per side, so 7.
    const std::string handlePath = std::string(kDialog) + "/Slider/Track/HandleSlideArea/Handle";
    const engine::Vector2 quarter =
        game.ScreenPoint(std::string(kDialog) + "/Slider/Track/HandleSlideArea", {0.25f, 0.5f});
    game.Drag(game.ScreenPoint(handlePath), quarter, 12);
    EXPECT_EQ(dialog->slider->value(), 7);
    EXPECT_EQ(TextAt(game, std::string(kDialog) + "/PiecesText"), "Pieces: 49");
    EXPECT_NEAR(game.ScreenPoint(handlePath).x, quarter.x, 1.0f) << "the handle follows to the chosen step";
    EXPECT_TRUE(CutAt(game, game.ScreenPoint(picturePath, {0.1f / 7, 3.0f / 7}), {0, 1}))
        << "the preview of 7 x 7";

    game.Tap(std::string(kDialog) + "/RotateRow");
    EXPECT_TRUE(dialog->rotateToggle->IsOn());
    EXPECT_TRUE(game.IsShown(std::string(kDialog) + "/RotateRow/RotateToggle/OnHandle"));
    EXPECT_FALSE(game.IsShown(std::string(kDialog) + "/RotateRow/RotateToggle/OffHandle"));
    game.Screenshot("difficulty-2-chosen");

    game.Tap(std::string(kDialog) + "/StartButton");
    const auto& played = jigsaw::GameProgressManager::Instance().GetPlayedList();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], record);
    EXPECT_EQ(record->size, 7);
    EXPECT_TRUE(record->rotate);
    const auto reports = game.host().CallsOf("sendRealTimeEvents");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().args, (jigsaw::HostArgs{"level_enter", "1_2_7_True", ""}))
        << "the start reached the controller";
    game.Tap(std::string(kDialog) + "/StartButton");
    EXPECT_EQ(game.host().CallsOf("sendRealTimeEvents").size(), reports.size())
        << "a second press starts nothing";
    game.Screenshot("difficulty-3-started");

    game.Seconds(0.5f);
    EXPECT_FALSE(jigsaw::Dialog::HasDialogShowing());
    EXPECT_EQ(game.Find("SelectDifficultyDialog"), nullptr);
    game.Seconds(0.5f);
    EXPECT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    EXPECT_FALSE(game.IsShown("Canvas/HomePanel"));
    game.Screenshot("difficulty-4-puzzle");
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The daily picture is never cut coarser than 8 per side: its knob stands where 8 stands on every
// other picture's slider, goes no lower, and the part of the track below 8 looks out of reach.
TEST(DifficultyRoadTest, TheDailyKnobStandsAtItsValueAndTheTrackBelowItLooksOutOfReach) {
    jigsaw::DeviceDate::Pin(jigsaw::DeviceDate::Date{17, 12});
    GameHarness game(540, 960);
    const std::string track = std::string(kDialog) + "/Slider/Track";
    const std::string handle = track + "/HandleSlideArea/Handle";
    const float low = jigsaw::content::SelectDifficultyDialogTemplate::kMinSize;
    const float high = jigsaw::content::SelectDifficultyDialogTemplate::kMaxSize;
    const auto at = [&](float size) { return game.ScreenPoint(track, {(size - low) / (high - low), 0.5f}); };

    game.Tap("Canvas/HomePanel/Buttons/DailyButton");
    game.Seconds(0.8f);
    game.Tap("DailyListDialog/Frame/Today/PlayToday");
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown(handle)) << game.DumpUiTree();
    game.Screenshot("difficulty-daily-1-open");
    EXPECT_EQ(TextAt(game, std::string(kDialog) + "/PiecesText"), "Pieces: 64");
    EXPECT_NEAR(game.ScreenPoint(handle).x, at(8).x, 1.0f) << "the knob shows 8 on the whole scale";

    // Below the knob the track is neither filled (chosen) nor open (free to choose).
    const engine::Color32 below = game.PixelAt(at(5.5f));
    const engine::Color32 open = game.PixelAt(at(13));
    EXPECT_FALSE(Near(below, open, 12)) << "the part below the minimum looks like the free part";

    // Pulled to the far left it stays at 8.
    game.Drag(game.ScreenPoint(handle), game.ScreenPoint(track, {0, 0.5f}), 12);
    EXPECT_EQ(TextAt(game, std::string(kDialog) + "/PiecesText"), "Pieces: 64");
    EXPECT_NEAR(game.ScreenPoint(handle).x, at(8).x, 1.0f);
    // Pushed to the far right, it reaches the end.
    game.Drag(game.ScreenPoint(handle), game.ScreenPoint(track, {1, 0.5f}), 12);
    EXPECT_EQ(TextAt(game, std::string(kDialog) + "/PiecesText"), "Pieces: 256");
    EXPECT_NEAR(game.ScreenPoint(handle).x, at(high).x, 1.0f);
    game.Frames(1);
    game.Screenshot("difficulty-daily-2-largest");
    EXPECT_FALSE(Near(game.PixelAt(at(5.5f)), game.PixelAt(at(12)), 12))
        << "the part below the minimum is not filled with the chosen part";
    jigsaw::DeviceDate::Pin(std::nullopt);
}

// The phone's shape is walked by the road above; a tablet and a landscape window match the height.
TEST(DifficultyRoadTest, TheDialogFitsTabletsAndLandscapeWindows) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{768, 1024}, Shape{960, 540}}) {
        const std::string what = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        GameHarness game(shape.width, shape.height);
        ASSERT_NE(
            jigsaw::SelectDifficultyDialog::ShowDialog(std::make_shared<jigsaw::LevelData>(0, -2, 3, false)),
            nullptr);
        game.Seconds(0.6f);
        game.Screenshot("difficulty-shape-" + what);
        const engine::Vector2 low = game.ScreenPoint(kDialog, {0, 0});
        const engine::Vector2 high = game.ScreenPoint(kDialog, {1, 1});
        EXPECT_GE(low.x, 0) << what;
        EXPECT_GE(low.y, 0) << what;
        EXPECT_LE(high.x, shape.width) << what;
        EXPECT_LE(high.y, shape.height) << what;
        EXPECT_NEAR((low.x + high.x) / 2, shape.width / 2.0f, 1.0f) << what << ": centred";
        EXPECT_GT(high.y - low.y, shape.height * 0.6f) << what << ": large enough to touch";
        EXPECT_TRUE(game.IsShown(std::string(kDialog) + "/PictureCard/Picture/Glass"))
            << what << ": the mystery cover";
    }
}

}  // namespace
}  // namespace e2e
