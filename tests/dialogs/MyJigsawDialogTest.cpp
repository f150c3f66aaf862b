// The player's puzzles: the split into unfinished and finished tabs, the tabs themselves, and
// what a tap opens and reports.
#include <string>
#include <vector>

#include "PictureListFixture.h"
#include "content/dialogs/MyJigsawDialogTemplate.h"
#include "dialogs/MyJigsawDialog.h"

namespace dialogtest {
namespace {

using jigsaw::MyJigsawDialog;
using jigsaw::SelectButton;

// Adds the dialog's own template to the picture list fixture. The template is registered after the
// base is set up and taken out before the base is torn down, so it does not outlast the test.
class MyJigsawTest : public PictureListFixture {
protected:
    void SetUp() override {
        PictureListFixture::SetUp();
        jigsaw::content::MyJigsawDialogTemplate::Register();
    }
    void TearDown() override {
        Resources::Unregister("Dialogs/MyJigsawDialog");
        PictureListFixture::TearDown();
    }
    // Null when the dialog could not be shown, so callers check before use. The frames let the
    // list put its items in place before BoundItems looks for them.
    MyJigsawDialog* Open() {
        MyJigsawDialog* dialog = MyJigsawDialog::ShowDialog();
        Frames(2);
        return dialog;
    }
    // Reads the list's data and not the items on screen, so rows outside the view count too. The
    // category comes first, the other way round from Stored: Stored(7, 5, ...) reads "5:7".
    static std::vector<std::string> Shown(const MyJigsawDialog& dialog) {
        std::vector<std::string> names;
        for (const auto& record : dialog.listHandler->dataObjects)
            names.push_back(std::to_string(record->cateId) + ":" + std::to_string(record->id));
        return names;
    }
};

TEST_F(MyJigsawTest, OpensOnTheUnfinishedTabAndFinishedRecordsAreOnlyOnTheOther) {
    // A 3 x 3 grid has nine cells, so nine placed pieces finish it.
    Stored(4, 1, 3, false, 9);  // finished
    Stored(7, 5, 4, true, 3);
    Stored(0, -2, 3, false, 0);  // started, nothing placed
    Stored(2, 1, 3, false, 9);   // finished
    // One piece short of 8 x 8 = 64, the closest a record can come and still be unfinished.
    Stored(9, -1, 8, false, 63);
    MyJigsawDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ingBtn->isSelected);
    EXPECT_FALSE(dialog->finishBtn->isSelected);
    EXPECT_TRUE(dialog->ingBtn->selectedBg->activeSelf());
    EXPECT_FALSE(dialog->finishBtn->selectedBg->activeSelf());
    EXPECT_EQ(Shown(*dialog), (std::vector<std::string>{"5:7", "-2:0", "-1:9"}))
        << "store order, unfinished only";
    const auto items = BoundItems(*dialog->listHandler);
    ASSERT_EQ(items.size(), 3u);
    // 3 of 16 pieces is 18.75 percent; the label drops the fraction.
    EXPECT_EQ(items[0]->progress->text(), "18%");
    EXPECT_TRUE(items[0]->rotate->activeSelf());
    EXPECT_TRUE(items[1]->glass->activeSelf()) << "the mystery picture stays covered";

    dialog->OnFinishedClick();
    Frames(1);
    EXPECT_FALSE(dialog->ingBtn->isSelected);
    EXPECT_TRUE(dialog->finishBtn->isSelected);
    EXPECT_EQ(Shown(*dialog), (std::vector<std::string>{"1:4", "1:2"}));
    for (ImageListItem* item : BoundItems(*dialog->listHandler)) EXPECT_EQ(item->progress->text(), "100%");
    dialog->OnIngClick();
    // The data changes within the click itself, so no frame is needed before reading it.
    EXPECT_EQ(Shown(*dialog).size(), 3u);
}

TEST_F(MyJigsawTest, AnEmptyStoreShowsEmptyTabs) {
    MyJigsawDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->listHandler->dataObjects.empty());
    dialog->OnFinishedClick();
    EXPECT_TRUE(dialog->listHandler->dataObjects.empty());
}

TEST_F(MyJigsawTest, ATabPressSelectsItButNeverUnselectsIt) {
    MyJigsawDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    SelectButton* tab = dialog->finishBtn.get();
    // The second press meets a tab that is already selected, where a toggle would switch it off.
    for (bool pressAgain : {false, true}) {
        tab->OnClick();
        EXPECT_TRUE(tab->isSelected) << pressAgain;
        EXPECT_TRUE(tab->selectedBg->activeSelf()) << pressAgain;
    }
    tab->SetSelect(false);
    EXPECT_FALSE(tab->selectedBg->activeSelf());
}

TEST_F(MyJigsawTest, ATapOpensTheDifficultyDialogWithTheCataloguePictureAndReportsUnderDaily) {
    const auto record = Stored(2, 5, 6, false, 4);
    MyJigsawDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Drops the calls made while opening, so that Reports holds just what the tap causes.
    host->ClearCalls();
    BoundItems(*dialog->listHandler).at(0)->btn->onClick.Invoke();
    SelectDifficultyDialog* difficulty = OpenDifficulty();
    ASSERT_NE(difficulty, nullptr);
    // Compares pointers: the difficulty dialog must get the stored record itself, not an equal
    // copy.
    EXPECT_EQ(difficulty->dialogContext->levelData, record);
    EXPECT_EQ(difficulty->dialogContext->texture->name(), "animal2");
    // The last two parts are the category and the picture, though the first part is not the
    // category's name.
    EXPECT_EQ(Reports(), std::vector<std::string>{"daily/5/2"});
}

}  // namespace
}  // namespace dialogtest
