// The daily list: which days can be played on a given date, the today card and date, the
// play-today button, and what a tap opens and reports.
#include <string>
#include <vector>

#include "PictureListFixture.h"
#include "content/dialogs/DailyListDialogTemplate.h"
#include "dialogs/DailyListDialog.h"
#include "dialogs/DeviceDate.h"

namespace dialogtest {
namespace {

using jigsaw::DailyImageListItem;
using jigsaw::DailyListDialog;
using jigsaw::DeviceDate;

class DailyListTest : public PictureListFixture {
protected:
    // The base class sets up the scene first; the daily dialog's template is registered on top of
    // it under the name that TearDown removes.
    void SetUp() override {
        PictureListFixture::SetUp();
        jigsaw::content::DailyListDialogTemplate::Register();
    }
    void TearDown() override {
        Resources::Unregister("Dialogs/DailyListDialog");
        // The pinned date is static, so it has to be released here or later tests would run on
        // this test's day.
        DeviceDate::Pin(std::nullopt);
        PictureListFixture::TearDown();
    }
    // The date must be pinned before the dialog opens, since the today card and the date line are
    // filled in then. The pin stays until TearDown or the next Pin, so a test can change the day
    // while the dialog is open.
    DailyListDialog* OpenOn(int day, int month) {
        DeviceDate::Pin(DeviceDate::Date{day, month});
        DailyListDialog* dialog = DailyListDialog::ShowDialog();
        Frames(2);
        return dialog;
    }
};

// Ids count from 0 and days from 1, so on the 17th id 16 is today. Ids 0 to 16 can be played, id
// 17 is tomorrow and shows its picture under the glass, and from id 18 on only the placeholder is
// shown.
TEST_F(DailyListTest, OnThe17thTheFirst17DaysPlayTomorrowIsCoveredAndLaterDaysWait) {
    DailyListDialog* dialog = OpenOn(17, 12);
    ASSERT_NE(dialog, nullptr);
    const auto& entries = dialog->listHandler->dataObjects;
    ASSERT_EQ(entries.size(), 31u);
    // The bound items are handed out as the base item type, while the day text and the placeholder
    // belong to the daily one.
    auto* item = dynamic_cast<DailyImageListItem*>(BoundItems(*dialog->listHandler).at(0));
    ASSERT_NE(item, nullptr);
    for (int id = 0; id < 31; ++id) {
        // The same item goes through all 31 entries, so each Setup must set the button, the glass
        // and the picture anew.
        item->Setup(entries[id]);
        const bool playable = id <= 16, covered = id == 17;
        EXPECT_EQ(item->dateDay->text(), DailyImageListItem::DayText(id)) << id;
        EXPECT_EQ(item->btn->interactable(), playable) << id;
        EXPECT_EQ(item->glass->activeSelf(), covered) << id;
        const auto shown = item->rawImage->texture();
        if (id >= 18) {
            EXPECT_EQ(shown, item->none) << id << " shows the placeholder";
        } else {
            ASSERT_NE(shown, nullptr) << id;
            EXPECT_EQ(shown->name(), "daily" + std::to_string(id)) << id;
        }
    }
    // Rebinding a placeholder entry to an earlier day brings its picture back.
    item->Setup(entries[3]);
    EXPECT_EQ(item->rawImage->texture()->name(), "daily3");
    EXPECT_TRUE(item->btn->interactable());
}

// The day text is the id plus one, padded to two digits: id 8 gives 09. The date line takes the
// day itself and does not pad it, so the first of January reads 1 and not 01.
TEST_F(DailyListTest, DayNumbersAndTheDateLine) {
    const std::pair<int, const char*> days[] = {{0, "01"}, {8, "09"}, {9, "10"}, {30, "31"}};
    for (const auto& [id, text] : days) EXPECT_EQ(DailyImageListItem::DayText(id), text) << id;
    EXPECT_EQ(DailyListDialog::DateText(17, 12), "<size=160>17</size>  December");
    EXPECT_EQ(DailyListDialog::DateText(1, 1), "<size=160>1</size>  January");
    EXPECT_EQ(DeviceDate::MonthName(9), "September");
    // A month outside the year gives an empty name instead of reading past the last one.
    EXPECT_EQ(DeviceDate::MonthName(13), "");
}

TEST_F(DailyListTest, TheTodayCardShowsTodaysFreshPictureForDisplayOnly) {
    // The 5th is id 4. The stored record has size 9 with rotation, so the size 3 without rotation
    // expected below can only come from a fresh record.
    Stored(4, -1, 9, true, 20);  // today's picture was played: the card still shows a fresh record
    DailyListDialog* dialog = OpenOn(5, 3);
    ASSERT_NE(dialog, nullptr);
    DailyImageListItem* today = dialog->today.get();
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->levelData->id, 4);
    EXPECT_EQ(today->levelData->cateId, -1);
    EXPECT_EQ(today->levelData->size, 3);
    EXPECT_FALSE(today->levelData->rotate);
    EXPECT_EQ(today->rawImage->texture()->name(), "daily4");
    EXPECT_EQ(today->dateDay->text(), "05");
    EXPECT_FALSE(today->btn->interactable()) << "display only";
    EXPECT_EQ(dialog->date->text(), "<size=160>5</size>  March");
    EXPECT_EQ(host->CallsOf("hideBanner").size(), 1u);
}

TEST_F(DailyListTest, PlayTodayAndEntryTapsOpenTheDifficultyDialogAndReport) {
    // Unlike the today card, the play-today button must pass on the stored record of today's
    // picture, id 16 on the 17th, so that its progress is continued.
    const auto todays = Stored(16, -1, 8, false, 10);
    DailyListDialog* dialog = OpenOn(17, 12);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* what;
        // A callable lets the button and the list entry share one loop. The item is looked up at
        // the moment of the press, when the list is bound.
        std::function<void()> press;
        std::shared_ptr<LevelData> record;
        const char* picture;
        const char* report;
    };
    const auto& entries = dialog->listHandler->dataObjects;
    const Case cases[] = {
        {"play today", [&] { dialog->playToday->onClick.Invoke(); }, todays, "daily16", "daily/16/"},
        {"entry of day 2", [&] { BoundItems(*dialog->listHandler).at(1)->btn->onClick.Invoke(); }, entries[1],
         "daily1", "daily/1/"},
    };
    for (const Case& c : cases) {
        host->ClearCalls();
        c.press();
        SelectDifficultyDialog* difficulty = OpenDifficulty();
        ASSERT_NE(difficulty, nullptr) << c.what;
        // Compared as pointers: the dialog must receive this very record.
        EXPECT_EQ(difficulty->dialogContext->levelData, c.record) << c.what;
        EXPECT_EQ(difficulty->dialogContext->texture->name(), c.picture) << c.what;
        // The report carries the zero-based id, so the 17th is reported as 16.
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report}) << c.what;
        difficulty->Close(false);
        Frames(2);
    }
}

TEST_F(DailyListTest, PlayTodayDoesNothingWhenTheMonthHasNoPictureForToday) {
    // A catalogue of 31 daily pictures has none past the 31st; a damaged one may hold fewer.
    DailyListDialog* dialog = OpenOn(17, 12);
    ASSERT_NE(dialog, nullptr);
    // The day changes after the dialog has opened, so the button must read the date when it is
    // pressed. Day 32 asks for id 31, one past the last id of 30.
    DeviceDate::Pin(DeviceDate::Date{32, 12});
    host->ClearCalls();
    dialog->playToday->onClick.Invoke();
    // Neither a dialog nor a report may result, since nothing was opened.
    EXPECT_EQ(OpenDifficulty(), nullptr);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace dialogtest
