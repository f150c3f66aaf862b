// The road from the home screen into a puzzle through a category's picture list: tap a category
// tile, the list fades in with the category's pictures, tap a picture, the difficulty dialog
// opens for it, start, and the puzzle screen comes up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameHarness.h"
#include "dialogs/CategoryListDialog.h"
#include "dialogs/DailyListDialog.h"
#include "dialogs/DeviceDate.h"
#include "dialogs/Dialog.h"
#include "dialogs/MyJigsawDialog.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/LevelData.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

// Plays three roads from the home screen by tapping, then checks the dialog objects behind the
// screen as well as what is shown. The dialog on top is the last entry of Dialog::dialogs(), and a
// dynamic_cast both confirms its kind and opens its members to the test. Records are followed from
// the list through the difficulty dialog's context to the progress store, so the test sees that
// the tapped entry is the one that gets played.
constexpr const char* kList = "CategoryListDialog/Frame";

TEST(PictureListRoadTest, HomeTileListPictureDifficultyAndThePuzzle) {
    GameHarness game(540, 960);
    game.Tap("Canvas/HomePanel/Tiles/Content/Tile_Nature");
    game.Seconds(0.8f);  // the fade-in
    game.Screenshot("picture-list-1-open");
    // Calling back() on an empty stack is undefined, so no dialog at all becomes a null pointer
    // and ends in the ASSERT below.
    auto* list = dynamic_cast<jigsaw::CategoryListDialog*>(
        jigsaw::Dialog::dialogs().empty() ? nullptr : jigsaw::Dialog::dialogs().back().get());
    ASSERT_NE(list, nullptr) << game.DumpUiTree();
    ASSERT_TRUE(game.IsShown(std::string(kList) + "/List")) << game.DumpUiTree();
    EXPECT_EQ(list->title->text(), "Nature");
    ASSERT_TRUE(list->listHandler);
    ASSERT_FALSE(list->listHandler->dataObjects.empty());

    // The second entry: tap the middle of its card as the player would.
    jigsaw::RecyclableListItem<jigsaw::LevelRecord>* second = list->listHandler->ItemAt(1);
    ASSERT_NE(second, nullptr) << game.DumpUiTree();
    // Copied before the tap, because starting the puzzle closes the list and the record is still
    // compared after that.
    const auto record = list->listHandler->dataObjects[1];
    // Placeholders share one name, so the card is found by its screen rectangle, not a path.
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::ui::RectTransform* card = second->RectT();
    // The rectangle is in the card's own space, so its middle is taken there first and then turned
    // into world and screen points. For example, a card from x = -100 with width 200 has its
    // middle at 0.
    const engine::Rect r = card->rect();
    const engine::Vector2 centre = card->GetComponentInParent<engine::ui::Canvas>(true)->WorldToScreen(
        card->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    game.Tap(centre);
    game.Seconds(0.6f);
    game.Screenshot("picture-list-2-difficulty");
    auto* difficulty = dynamic_cast<jigsaw::SelectDifficultyDialog*>(jigsaw::Dialog::dialogs().back().get());
    ASSERT_NE(difficulty, nullptr) << game.DumpUiTree();
    EXPECT_EQ(difficulty->dialogContext->levelData, record);
    EXPECT_NE(difficulty->rawImage->texture(), nullptr) << "the picture of the tapped entry";
    const auto reports = game.host().CallsOf("sendRealTimeEvents");
    ASSERT_FALSE(reports.empty());
    // Only the latest report is compared, so earlier ones do not disturb the check.
    EXPECT_EQ(reports.back().args, (jigsaw::HostArgs{"category", std::to_string(record->cateId), "1"}));

    game.Tap("SelectDifficultyDialog/Frame/StartButton");
    game.Seconds(1.0f);
    EXPECT_FALSE(jigsaw::Dialog::HasDialogShowing()) << "starting a puzzle closes the list too";
    EXPECT_EQ(game.Find("CategoryListDialog"), nullptr);
    EXPECT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    // No piece has been placed yet: starting alone is enough to enter the puzzle in the played
    // list.
    ASSERT_EQ(jigsaw::GameProgressManager::Instance().GetPlayedList().size(), 1u);
    EXPECT_EQ(jigsaw::GameProgressManager::Instance().GetPlayedList()[0], record);
    game.Screenshot("picture-list-3-puzzle");
}

TEST(PictureListRoadTest, TheDailyButtonOpensTheMonthWithTodayOnTop) {
    // Pinned before the harness is built, so the game sees this date from its start. The 17th has
    // to give the picture with id 16, one less than the day.
    jigsaw::DeviceDate::Pin(jigsaw::DeviceDate::Date{17, 12});
    GameHarness game(540, 960);
    game.Tap("Canvas/HomePanel/Buttons/DailyButton");
    game.Seconds(0.8f);
    game.Screenshot("picture-list-daily");
    auto* daily = dynamic_cast<jigsaw::DailyListDialog*>(
        jigsaw::Dialog::dialogs().empty() ? nullptr : jigsaw::Dialog::dialogs().back().get());
    ASSERT_NE(daily, nullptr) << game.DumpUiTree();
    EXPECT_TRUE(game.IsShown("DailyListDialog/Frame/Today/TodayItem"));
    EXPECT_EQ(daily->today->levelData->id, 16);
    game.Tap("DailyListDialog/Frame/Today/PlayToday");
    game.Seconds(0.6f);
    auto* difficulty = dynamic_cast<jigsaw::SelectDifficultyDialog*>(jigsaw::Dialog::dialogs().back().get());
    ASSERT_NE(difficulty, nullptr) << game.DumpUiTree();
    EXPECT_EQ(difficulty->dialogContext->levelData->id, 16);
    EXPECT_EQ(difficulty->dialogContext->levelData->cateId, -1);
    // The pin is static state that outlives this test, so it is lifted for the tests that run
    // after it in the same process.
    jigsaw::DeviceDate::Pin(std::nullopt);
}

TEST(PictureListRoadTest, MyPuzzlesListsTheUnfinishedPuzzleAndItsTabsSwitch) {
    GameHarness game(540, 960);
    auto& store = jigsaw::GameProgressManager::Instance();
    // One placed piece keeps the record unfinished, and it enters the store before the dialog
    // opens, so the list is filled with it.
    auto unfinished = std::make_shared<jigsaw::LevelData>(1, 1, 3, true);
    unfinished->placedPieces.emplace_back(1.0f, 1.0f);
    store.AddNewPlayedData(unfinished);
    game.Tap("Canvas/HomePanel/Buttons/MyPuzzlesButton");
    game.Seconds(0.8f);
    game.Screenshot("picture-list-my-puzzles");
    auto* mine = dynamic_cast<jigsaw::MyJigsawDialog*>(
        jigsaw::Dialog::dialogs().empty() ? nullptr : jigsaw::Dialog::dialogs().back().get());
    ASSERT_NE(mine, nullptr) << game.DumpUiTree();
    ASSERT_EQ(mine->listHandler->dataObjects.size(), 1u);
    EXPECT_EQ(mine->listHandler->dataObjects[0], unfinished);
    // No wait follows this tap: the list must already be refilled when Tap returns, and with no
    // finished puzzle it is empty.
    game.Tap("MyJigsawDialog/Frame/Tabs/FinishedTab");
    EXPECT_TRUE(mine->finishBtn->isSelected);
    EXPECT_TRUE(mine->listHandler->dataObjects.empty());
}

}  // namespace
}  // namespace e2e
