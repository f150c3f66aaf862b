// Touches stop at whatever lies on top: a dialog's dim background and frame catch every touch
// that lands on them, so that nothing underneath answers (a picture card under the difficulty
// dialog's switch, the home screen under the curtain while the screens swap).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "dialogs/CategoryListDialog.h"
#include "dialogs/DailyListDialog.h"
#include "dialogs/DeviceDate.h"
#include "dialogs/Dialog.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "storage/CurrencyManager.h"

namespace e2e {
namespace {

constexpr const char* kDifficulty = "SelectDifficultyDialog";

// The dialogs that are open and still exist, bottom first.
std::vector<jigsaw::Dialog*> OpenDialogs() {
    std::vector<jigsaw::Dialog*> open;
    for (const auto& entry : jigsaw::Dialog::dialogs()) {
        if (jigsaw::Dialog* d = entry.get()) open.push_back(d);
    }
    return open;
}

template <typename D>
D* Top() {
    const auto open = OpenDialogs();
    return open.empty() ? nullptr : dynamic_cast<D*>(open.back());
}

// The screen centre of a recycled list entry (placeholders share one name, so no path finds it).
engine::Vector2 CentreOf(const engine::ui::RectTransform* card) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Rect r = card->rect();
    return card->GetComponentInParent<engine::ui::Canvas>(true)->WorldToScreen(
        card->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
}

struct Spot {
    const char* what;
    std::string path;
    engine::Vector2 at;
};

// Everything of the difficulty dialog that is not a control of its own, and its switch: the
// preview, labels, the frame's margins, and the dim background around the frame (over the list's
// header and its close button too).
std::vector<Spot> DifficultySpots() {
    const std::string frame = std::string(kDifficulty) + "/Frame";
    const std::string background = std::string(kDifficulty) + "/Background";
    return {
        {"the rotation switch", frame + "/RotateRow/RotateToggle", {0.5f, 0.5f}},
        {"the rotation label", frame + "/RotateRow/Label", {0.3f, 0.5f}},
        {"the preview's middle", frame + "/PictureCard/Picture", {0.5f, 0.5f}},
        {"the preview's corner", frame + "/PictureCard/Picture", {0.1f, 0.9f}},
        {"the picture's mat", frame + "/PictureCard", {0.01f, 0.5f}},
        {"the pieces label", frame + "/PiecesText", {0.5f, 0.5f}},
        {"the title", frame + "/Title", {0.5f, 0.5f}},
        {"the frame's left margin", frame, {0.02f, 0.5f}},
        {"the frame's bottom margin", frame, {0.9f, 0.03f}},
        {"the background top right", background, {0.97f, 0.98f}},
        {"the background top left", background, {0.03f, 0.98f}},
        {"the background bottom", background, {0.5f, 0.01f}},
    };
}

// Taps every spot with the difficulty dialog open over `below`; the same two dialogs stay open.
void TapAroundTheDifficultyDialog(GameHarness& game, jigsaw::Dialog* below, const std::string& road) {
    auto* difficulty = Top<jigsaw::SelectDifficultyDialog>();
    ASSERT_NE(difficulty, nullptr) << road << "\n" << game.DumpUiTree();
    const auto record = difficulty->dialogContext->levelData;
    for (const Spot& spot : DifficultySpots()) {
        game.Tap(game.ScreenPoint(spot.path, spot.at));
        game.Frames(2);  // a tap that got through would have opened its dialog by now
        const auto open = OpenDialogs();
        const std::string where = road + ", a tap on " + spot.what;
        ASSERT_EQ(open.size(), 2u) << where << "\n" << game.DumpUiTree();
        EXPECT_EQ(open[0], below) << where;
        EXPECT_EQ(open[1], difficulty) << where << ": no second difficulty dialog";
        EXPECT_EQ(difficulty->dialogContext->levelData, record) << where;
    }
    game.Screenshot("dialog-touch-" + road);
}

TEST(DialogTouchTest, TheDifficultyDialogOverACategoryListTakesEveryTouch) {
    GameHarness game(540, 960);
    game.Tap("Canvas/HomePanel/Tiles/Content/Tile_Nature");
    game.Seconds(0.8f);
    auto* list = Top<jigsaw::CategoryListDialog>();
    ASSERT_NE(list, nullptr) << game.DumpUiTree();
    ASSERT_NE(list->listHandler, nullptr);
    jigsaw::RecyclableListItem<jigsaw::LevelRecord>* first = list->listHandler->ItemAt(0);
    ASSERT_NE(first, nullptr) << game.DumpUiTree();
    game.Tap(CentreOf(first->RectT()));
    game.Seconds(0.6f);
    TapAroundTheDifficultyDialog(game, list, "category");
}

TEST(DialogTouchTest, TheDifficultyDialogOverTheDailyListTakesEveryTouch) {
    jigsaw::DeviceDate::Pin(jigsaw::DeviceDate::Date{17, 12});
    GameHarness game(540, 960);
    game.Tap("Canvas/HomePanel/Buttons/DailyButton");
    game.Seconds(0.8f);
    auto* daily = Top<jigsaw::DailyListDialog>();
    ASSERT_NE(daily, nullptr) << game.DumpUiTree();
    game.Tap("DailyListDialog/Frame/Today/PlayToday");
    game.Seconds(0.6f);
    TapAroundTheDifficultyDialog(game, daily, "daily");
    jigsaw::DeviceDate::Pin(std::nullopt);
}

// While the curtain moves, the screen it is fading from or to answers nothing.
TEST(DialogTouchTest, NothingAnswersATouchWhileTheScreensSwap) {
    GameHarness game(540, 960);
    const std::string tile = "Canvas/HomePanel/Tiles/Content/Tile_Nature";
    const engine::Vector2 tileAt = game.ScreenPoint(tile);
    game.Tap(tile);
    game.Seconds(0.8f);
    auto* list = Top<jigsaw::CategoryListDialog>();
    ASSERT_NE(list, nullptr);
    game.Tap(CentreOf(list->listHandler->ItemAt(0)->RectT()));
    game.Seconds(0.6f);
    game.Tap(std::string(kDifficulty) + "/Frame/StartButton");
    // The dialogs close after half a second, while the curtain is still closing over home.
    game.Seconds(0.52f);
    ASSERT_TRUE(OpenDialogs().empty()) << game.DumpUiTree();
    ASSERT_TRUE(game.IsShown("Canvas/HomePanel"));
    game.Tap(tileAt);
    game.Seconds(1.0f);
    EXPECT_TRUE(OpenDialogs().empty()) << "a home tile tapped through the curtain\n" << game.DumpUiTree();
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel"));

    // On the way home: the panel's hint button while the curtain closes over it, then a home tile
    // while it opens.
    const int hints = jigsaw::CurrencyManager::Instance().HintCount();
    const engine::Vector2 hintAt = game.ScreenPoint("Canvas/GamePanel/HintButton");
    game.Tap("Canvas/GamePanel/BackButton");
    game.Seconds(0.1f);
    game.Tap(hintAt);
    game.Seconds(0.3f);
    ASSERT_TRUE(game.IsShown("Canvas/HomePanel"));
    game.Tap(tileAt);
    game.Seconds(1.0f);
    EXPECT_EQ(jigsaw::CurrencyManager::Instance().HintCount(), hints) << "a hint taken through the curtain";
    EXPECT_FALSE(jigsaw::Dialog::CheckDialogShowing("CategoryListDialog"))
        << "a home tile tapped through the curtain\n"
        << game.DumpUiTree();
}

}  // namespace
}  // namespace e2e
