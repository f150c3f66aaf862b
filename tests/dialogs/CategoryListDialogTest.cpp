// The category list: which records it shows, what each entry says, how entries follow progress
// made elsewhere, and what a tap opens and reports.
#include <string>
#include <vector>

#include "PictureListFixture.h"
#include "dialogs/CategoryListDialog.h"
#include "dialogs/PictureRecords.h"

namespace dialogtest {
namespace {

using jigsaw::CategoryListDialog;
using jigsaw::PictureRecords;

class CategoryListTest : public PictureListFixture {
protected:
    // Steps two frames after opening so that the list has bound its visible items before a test
    // looks at them. The result can be null, because ShowDialog refuses a second copy, so callers
    // check it first.
    CategoryListDialog* Open(int category, const std::string& name) {
        CategoryListDialog* dialog = CategoryListDialog::ShowDialog(category, name);
        Frames(2);
        return dialog;
    }
};

// The records are compared as pointers, not by value: what a puzzle adds to a stored record must
// show in the list, which works only if both hold the same object.
TEST_F(CategoryListTest, EveryPictureHasOneRecordTheLastStoredOrAFreshUnstoredOne) {
    const auto older = Stored(5, 1, 7, false, 10);
    const auto last = Stored(5, 1, 4, true, 3);  // the same picture played again, another way
    const auto other = Stored(12, 1, 6, false, 36);
    Stored(2, 5, 5, false, 1);  // another category's picture 2
    // Counted after the setup and before the records are built, so any fresh record slipping into
    // the store would change the number.
    const std::size_t storedBefore = store().GetPlayedList().size();

    const PictureRecords records = PictureRecords::OfCategory(1);
    const auto list = records.Records();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kNaturePictures));
    for (int id = 0; id < kNaturePictures; ++id) {
        const LevelData& record = *list[id];
        // The position in the list equals the picture's id; later tests rely on this when they
        // index entries by id.
        EXPECT_EQ(record.id, id);
        EXPECT_EQ(record.cateId, 1) << id;
        // These two pictures have stored records with sizes of their own, checked below the loop.
        if (id == 5 || id == 12) continue;
        EXPECT_EQ(record.size, PictureRecords::FRESH_SIZE) << id;
        EXPECT_FALSE(record.rotate) << id;
        EXPECT_TRUE(record.placedPieces.empty()) << id;
    }
    EXPECT_EQ(list[5], last) << "the last stored record, the store's own object";
    EXPECT_NE(list[5], older);
    EXPECT_EQ(list[12], other);
    EXPECT_EQ(store().GetPlayedList().size(), storedBefore) << "fresh records are not stored";
    EXPECT_EQ(records.TextureOf(list[7])->name(), "nature7");
    // This record names the same picture 7 but is a new object, so the lookup finds nothing.
    EXPECT_EQ(records.TextureOf(std::make_shared<LevelData>(7, 1, 3, false)), nullptr)
        << "pictures are found by the record itself";
    EXPECT_TRUE(PictureRecords::OfCategory(99).empty()) << "a category the catalogue lacks";
}

// The percentage is the placed pieces over size times size, cut to a whole number: 10 of 49 is
// 20.4 and shows 20%, and 15 of 16 is 93.75 and shows 93%. A stored record with nothing placed
// still shows its badge, at 0%. The cover is expected only on a mystery picture that has not been
// played.
TEST_F(CategoryListTest, AnEntryShowsProgressPiecesAndRotationOnlyForItsExactStoredRecord) {
    struct Case {
        const char* what;
        int cate, size;
        bool rotate;
        int placed;
        bool storeIt;
        bool badge;
        const char* progress;
        const char* pieces;
        bool mark, cover;
    };
    const Case cases[] = {
        {"played 10 of 49", 1, 7, false, 10, true, true, "20%", "49 Pieces", false, false},
        {"played with rotation", 1, 4, true, 15, true, true, "93%", "16 Pieces", true, false},
        {"finished", 1, 3, false, 9, true, true, "100%", "9 Pieces", false, false},
        {"started, nothing placed", 1, 10, false, 0, true, true, "0%", "100 Pieces", false, false},
        {"never played", 1, 3, false, 0, false, false, "", "", false, false},
        {"mystery, never played", -2, 3, false, 0, false, false, "", "", false, true},
        {"mystery, played", -2, 5, true, 5, true, true, "20%", "25 Pieces", true, true},
    };
    CategoryListDialog* dialog = Open(1, "Nature");
    ASSERT_NE(dialog, nullptr);
    // One item is bound to each case in turn, so the table also proves that Setup clears what the
    // case before left behind.
    ImageListItem* item = BoundItems(*dialog->listHandler).at(0);
    for (const Case& c : cases) {
        // Each case uses picture 0, so a record left from an earlier case could be taken for this
        // one's progress.
        FreshStore();
        auto record = Record(0, c.cate, c.size, c.rotate, c.placed);
        if (c.storeIt) store().AddNewPlayedData(record);
        item->Setup(record);
        // The badge is the parent object of the progress text; switching it hides the text along
        // with it.
        EXPECT_EQ(item->progress->transform()->parent()->gameObject()->activeSelf(), c.badge) << c.what;
        // While the badge is hidden its text means nothing and may still be that of an earlier
        // case, so it is not compared.
        if (c.badge) EXPECT_EQ(item->progress->text(), c.progress) << c.what;
        EXPECT_EQ(item->pieces->gameObject()->activeSelf(), c.badge) << c.what;
        if (c.badge) EXPECT_EQ(item->pieces->text(), c.pieces) << c.what;
        EXPECT_EQ(item->rotate->activeSelf(), c.mark) << c.what;
        EXPECT_EQ(item->glass->activeSelf(), c.cover) << c.what;
    }
    // A stored record of the same picture but another cut is not this entry's progress.
    FreshStore();
    // The stored record is cut 8 by 8 and the bound one 3 by 3, so their sizes keep them from
    // matching.
    Stored(0, 1, 8, false, 30);
    item->Setup(Record(0, 1, 3, false));
    EXPECT_FALSE(item->pieces->gameObject()->activeSelf());
    EXPECT_EQ(item->rawImage->texture()->name(), "nature0") << "the picture is the catalogue's";
}

TEST_F(CategoryListTest, TheListShowsTheCategoryUnderItsTitleAndOnlyOneCopyOpens) {
    Stored(5, 1, 7, false, 10);
    CategoryListDialog* dialog = Open(1, "Nature");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title->text(), "Nature");
    EXPECT_EQ(host->CallsOf("hideBanner").size(), 1u);
    const auto& entries = dialog->listHandler->dataObjects;
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kNaturePictures));
    const auto items = BoundItems(*dialog->listHandler);
    ASSERT_GE(items.size(), 6u) << "the first three rows of two are in view";
    // The list makes items only for the rows in view, so tests must look up an item among the
    // bound ones and not expect one for each entry.
    EXPECT_LT(items.size(), entries.size()) << "entries out of view have no item";
    for (ImageListItem* item : items) {
        const bool played = item->levelData->id == 5;
        EXPECT_EQ(item->pieces->gameObject()->activeSelf(), played) << item->levelData->id;
        if (played) EXPECT_EQ(item->progress->text(), "20%");
    }
    // Even a request for another category is refused while a list is open, and the first dialog
    // stays the only one.
    EXPECT_EQ(CategoryListDialog::ShowDialog(5, "Animal"), nullptr);
    EXPECT_EQ(Dialog::dialogs().size(), 1u);
}

TEST_F(CategoryListTest, ATapOpensTheDifficultyDialogForThatRecordAndReportsIt) {
    const auto played = Stored(3, 1, 6, true, 12);
    CategoryListDialog* dialog = Open(1, "Nature");
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int id;
        const char* picture;
        const char* report;
    };
    const Case cases[] = {{3, "nature3", "category/1/3"}, {0, "nature0", "category/1/0"}};
    for (const Case& c : cases) {
        // Cleared before each tap, so the comparison below sees the reports of this tap alone.
        host->ClearCalls();
        ImageListItem* item = BoundItems(*dialog->listHandler).at(c.id);
        item->btn->onClick.Invoke();
        SelectDifficultyDialog* difficulty = OpenDifficulty();
        ASSERT_NE(difficulty, nullptr) << c.id;
        // The difficulty dialog must get the entry's own record and not a copy, or progress made
        // there would not reach the list.
        EXPECT_EQ(difficulty->dialogContext->levelData, dialog->listHandler->dataObjects[c.id]) << c.id;
        EXPECT_EQ(difficulty->dialogContext->texture->name(), c.picture) << c.id;
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report}) << c.id;
        // The difficulty dialog is closed and given two frames to go, so that the next round finds
        // its own dialog and not this one.
        difficulty->Close(false);
        Frames(2);
    }
    EXPECT_EQ(dialog->listHandler->dataObjects[3], played);
}

// The item is bound to the record with 5 of 25 pieces placed, which is 20%. One more piece makes 6
// of 25, or 24%, but the text changes only when the return home is announced.
TEST_F(CategoryListTest, EntriesRefreshOnTheReturnHomeAndStopListeningWhenRecycled) {
    const auto played = Stored(1, 1, 5, false, 5);
    CategoryListDialog* dialog = Open(1, "Nature");
    ASSERT_NE(dialog, nullptr);
    ImageListItem* item = BoundItems(*dialog->listHandler).at(1);
    EXPECT_EQ(item->progress->text(), "20%");
    // Rebinding many times must not multiply the listener.
    for (int i = 0; i < 3; ++i) item->Setup(played);
    // The piece is added straight to the shared record, as a puzzle would do, without touching the
    // item.
    played->placedPieces.emplace_back(5.0f, 5.0f);
    BackHome();
    EXPECT_EQ(item->progress->text(), "24%") << "progress made in a puzzle shows on return";

    // A never-played entry that gets played while the list is open shows it on return.
    ImageListItem* fresh = BoundItems(*dialog->listHandler).at(2);
    EXPECT_FALSE(fresh->pieces->gameObject()->activeSelf());
    // The bound record itself is stored, so the item finds its match on the next announcement
    // without being set up again.
    store().AddNewPlayedData(fresh->levelData);
    BackHome();
    EXPECT_TRUE(fresh->pieces->gameObject()->activeSelf());

    item->Removed();
    // This is the seventh of 25 pieces. An item that still listened would now say 28%.
    played->placedPieces.emplace_back(4.0f, 5.0f);
    BackHome();
    EXPECT_EQ(item->progress->text(), "24%") << "a recycled item is no longer told";

    dialog->Close(false);
    Frames(2);
    BackHome();  // destroyed items must not be called (the sanitizers catch a call into one)
}

}  // namespace
}  // namespace dialogtest
