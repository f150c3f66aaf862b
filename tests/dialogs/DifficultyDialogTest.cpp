// The difficulty dialog's rules: what it shows when it opens for a record, how the start label
// follows the slider and the switch, what a start stores and publishes, the delayed close, and
// the cut preview landing on the cell borders.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "DifficultyFixture.h"
#include "dialogs/PictureLoader.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace dialogtest {
namespace {

// A record to put into the store before the dialog opens. It counts as complete when placed
// reaches size * size: 100 for a size of 10, 64 for a size of 8; 30 of 100 is unfinished.
struct StoredRecord {
    int id, cate, size;
    bool rotate;
    int placed;
};

std::string PiecesFor(int perSide) {
    return "Pieces: " + std::to_string(perSide * perSide);
}

using DifficultyDialogTest = DifficultyFixture;

TEST_F(DifficultyDialogTest, WhatTheDialogShowsWhenItOpens) {
    struct Case {
        const char* what;
        std::vector<StoredRecord> stored;
        LevelData context;
        const char* label;
        int slider;
        bool rotate;
        bool glass;
        int minimum;
    };
    // Each row gives the stored records, the record opened with, then the expected label, slider,
    // switch, cover and minimum. 30 of 100 pieces at size 10 gives Continue and a slider at 10,
    // while 100 of 100 gives New Game at 8. Category -2 brings up the glass, and category -1
    // raises the minimum to 8, which is why the daily size 6 starts over at 8. A size of 20 lies
    // above the slider's end, so the slider stops at 16 and the label still says New Game.
    const std::vector<Case> cases = {
        {"a picture never played", {}, {2, 1, 3, false}, "New Game", 8, false, false, 4},
        {"an unfinished 10 x 10 with rotation",
         {{2, 1, 10, true, 30}},
         {2, 1, 10, true},
         "Continue",
         10,
         true,
         false,
         4},
        {"a complete record starts over at 8; the switch keeps its state",
         {{2, 1, 10, true, 100}},
         {2, 1, 10, true},
         "New Game",
         8,
         false,
         false,
         4},
        {"a stored record of another cut is no match",
         {{2, 1, 10, true, 30}},
         {2, 1, 3, false},
         "New Game",
         8,
         false,
         false,
         4},
        {"another picture's record is no match",
         {{5, 1, 10, true, 30}},
         {2, 1, 10, true},
         "New Game",
         8,
         false,
         false,
         4},
        {"an unfinished record at the slider's minimum",
         {{2, 1, 4, false, 3}},
         {2, 1, 4, false},
         "Continue",
         4,
         false,
         false,
         4},
        {"a mystery picture is covered", {}, {0, -2, 3, false}, "New Game", 8, false, true, 4},
        {"the daily picture starts at 8 at least", {}, {4, -1, 3, false}, "New Game", 8, false, false, 8},
        // A record cut coarser than the daily minimum (from an older file) cannot be continued:
        // the slider cannot show its size, and the label must not promise to continue it.
        {"a daily record below the minimum",
         {{4, -1, 6, false, 10}},
         {4, -1, 6, false},
         "New Game",
         8,
         false,
         false,
         8},
        {"a record finer than the slider reaches",
         {{2, 1, 20, false, 10}},
         {2, 1, 20, false},
         "New Game",
         16,
         false,
         false,
         4},
    };
    for (const Case& c : cases) {
        FreshStore();
        for (const StoredRecord& s : c.stored) Stored(s.id, s.cate, s.size, s.rotate, s.placed);
        auto context = std::make_shared<LevelData>(c.context);
        SelectDifficultyDialog* dialog = Open(context);
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(Label(*dialog), c.label) << c.what;
        EXPECT_EQ(dialog->slider->value(), c.slider) << c.what;
        EXPECT_EQ(dialog->slider->minValue(), c.minimum) << c.what;
        EXPECT_EQ(dialog->sliderText->text(), PiecesFor(c.slider)) << c.what;
        EXPECT_EQ(dialog->rotateToggle->IsOn(), c.rotate) << c.what;
        EXPECT_EQ(dialog->glass->activeSelf(), c.glass) << c.what;
        EXPECT_EQ(dialog->rawImage->texture(), picture) << c.what;
        EXPECT_TRUE(dialog->linesH->gameObject()->activeSelf() && dialog->linesV->gameObject()->activeSelf())
            << c.what;
        Dialog::CloseAllDialogs(false);
        Frames(1);
    }
}

TEST_F(DifficultyDialogTest, TheLabelSaysContinueOnlyWhenTheStartWouldContinue) {
    enum class Op { Slide, Toggle };
    struct Step {
        Op op;
        float value;  // for Slide
        const char* label;
    };
    struct Case {
        const char* what;
        StoredRecord stored;
        std::vector<Step> steps;
    };
    // The first case opens at 10 with the switch on, matching the store. At step 4 the size is 10
    // again but the switch is off, so the label stays New Game until step 5 turns it back on. 9.4
    // rounds to 9 and loses the match, 10.4 rounds to 10 and regains it. The value of a Toggle
    // step is not read. In the complete case neither the stored size nor either switch position
    // brings Continue.
    const std::vector<Case> cases = {
        {"an unfinished 10 x 10 with rotation",
         {2, 1, 10, true, 30},
         {{Op::Slide, 9, "New Game"},
          {Op::Slide, 10, "Continue"},
          {Op::Toggle, 0, "New Game"},
          {Op::Slide, 11, "New Game"},
          // Back at the stored size but with rotation off: a start would wipe the record.
          {Op::Slide, 10, "New Game"},
          {Op::Toggle, 0, "Continue"},
          {Op::Slide, 9.4f, "New Game"},
          {Op::Slide, 10.4f, "Continue"}}},
        {"a complete record is always started over",
         {2, 1, 10, false, 100},
         {{Op::Slide, 10, "New Game"}, {Op::Toggle, 0, "New Game"}, {Op::Toggle, 0, "New Game"}}},
        {"an unrelated record",
         {7, 3, 12, false, 5},
         {{Op::Slide, 12, "New Game"}, {Op::Toggle, 0, "New Game"}}},
    };
    for (const Case& c : cases) {
        FreshStore();
        Stored(c.stored.id, c.stored.cate, c.stored.size, c.stored.rotate, c.stored.placed);
        // The opened record takes size and switch from the stored one but is picture 2 of category
        // 1 throughout. In the last case, where picture 7 of category 3 is stored, the cut
        // therefore agrees and the picture alone prevents a match.
        SelectDifficultyDialog* dialog =
            Open(std::make_shared<LevelData>(2, 1, c.stored.size, c.stored.rotate));
        ASSERT_NE(dialog, nullptr) << c.what;
        int index = 0;
        for (const Step& step : c.steps) {
            const std::string where = std::string(c.what) + ", step " + std::to_string(index++);
            if (step.op == Op::Slide)
                dialog->slider->SetValue(step.value);
            else
                dialog->rotateToggle->Toggle();
            EXPECT_EQ(Label(*dialog), step.label) << where;
            // Read back from the slider, not taken from the step: after a slide to 9.4 the value
            // has to be 9 and the text "Pieces: 81", so the text follows the rounded size.
            const float v = dialog->slider->value();
            EXPECT_EQ(v, std::round(v)) << where << ": whole numbers only";
            EXPECT_EQ(dialog->sliderText->text(), PiecesFor(static_cast<int>(v))) << where;
        }
        Dialog::CloseAllDialogs(false);
        Frames(1);
    }
}

TEST_F(DifficultyDialogTest, AStartCreatesOrResetsTheRecordAndPublishesIt) {
    enum class Op { Slide, Toggle };
    struct Action {
        Op op;
        float value;
    };
    struct Case {
        const char* what;
        std::optional<StoredRecord> stored;
        bool openWithStored;  // else a fresh record of picture (2, cate)
        int cate;
        std::vector<Action> actions;
        size_t records;     // in the store afterwards
        bool startsStored;  // the started record is the stored one (else the opener's)
        int size;
        bool rotate;
        size_t placed;
    };
    // The rows cover three outcomes. A match with pieces missing is continued, and 30 pieces stay
    // 30. A stored record that is complete or gets another size or rotation is reset in place:
    // size 9 replaces 10, 30 pieces become 0, and the store still holds one record. A record the
    // store lacks is added: the opener's size 3 becomes the slider's 8 or 12, and beside a stored
    // 10 x 10 that makes two. A daily slide to 4 is held at 8.
    const std::vector<Case> cases = {
        {"a new picture is added with the chosen cut",
         std::nullopt,
         false,
         1,
         {{Op::Slide, 12}, {Op::Toggle, 0}},
         1,
         false,
         12,
         true,
         0},
        {"a matching unfinished record is continued untouched",
         StoredRecord{2, 1, 10, true, 30},
         true,
         1,
         {},
         1,
         true,
         10,
         true,
         30},
        {"another size resets it in place",
         StoredRecord{2, 1, 10, true, 30},
         true,
         1,
         {{Op::Slide, 9}},
         1,
         true,
         9,
         true,
         0},
        {"another rotation resets it in place",
         StoredRecord{2, 1, 10, true, 30},
         true,
         1,
         {{Op::Toggle, 0}},
         1,
         true,
         10,
         false,
         0},
        {"a complete record at its own size is reset",
         StoredRecord{2, 1, 10, false, 100},
         true,
         1,
         {{Op::Slide, 10}},
         1,
         true,
         10,
         false,
         0},
        {"a complete record left at 8 is reset",
         StoredRecord{2, 1, 8, false, 64},
         true,
         1,
         {},
         1,
         true,
         8,
         false,
         0},
        {"the daily picture cannot go below 8",
         std::nullopt,
         false,
         -1,
         {{Op::Slide, 4}},
         1,
         false,
         8,
         false,
         0},
        {"a fresh record beside a stored one of another cut is added",
         StoredRecord{2, 1, 10, true, 30},
         false,
         1,
         {},
         2,
         false,
         8,
         false,
         0},
    };
    for (const Case& c : cases) {
        FreshStore();
        std::shared_ptr<LevelData> stored;
        if (c.stored)
            stored = Stored(c.stored->id, c.stored->cate, c.stored->size, c.stored->rotate, c.stored->placed);
        // With openWithStored the dialog gets the very object Stored returned, so a reset shows
        // through stored as well; such a row must have a stored record, or the context would be
        // null. Otherwise the opener has size 3, which none of the rows expects after a start.
        auto context = c.openWithStored ? stored : Record(2, c.cate, 3, false);
        StartRecorder recorder;
        SelectDifficultyDialog* dialog = Open(context);
        ASSERT_NE(dialog, nullptr) << c.what;
        for (const Action& a : c.actions) {
            if (a.op == Op::Slide)
                dialog->slider->SetValue(a.value);
            else
                dialog->rotateToggle->Toggle();
        }
        // No frame passes between this call and the checks below, so publishing and storing have
        // to happen within it; the delayed close has not come yet.
        dialog->OnSubmitClick();

        // Shared pointers compare by address, so the checks below fail on an equal copy: the
        // published record, playedData and the one in hand have to be the same object.
        const std::shared_ptr<LevelData> expected = c.startsStored ? stored : context;
        ASSERT_EQ(recorder.starts.size(), 1u) << c.what;
        EXPECT_EQ(recorder.starts[0].v1(), expected) << c.what << ": the record itself, shared";
        EXPECT_EQ(recorder.starts[0].v2(), picture) << c.what << ": the picture shown";
        EXPECT_EQ(dialog->playedData, expected) << c.what;
        EXPECT_EQ(expected->size, c.size) << c.what;
        EXPECT_EQ(expected->rotate, c.rotate) << c.what;
        EXPECT_EQ(expected->placedPieces.size(), c.placed) << c.what;
        EXPECT_EQ(store().GetPlayedList().size(), c.records) << c.what;
        if (stored && !c.startsStored) {
            EXPECT_EQ(stored->placedPieces.size(), c.stored->placed) << c.what << ": untouched";
        }

        // What reaches the file is what the next start of the game finds.
        store().SavePlayedData();
        // Saving comes first: once the stores are forgotten, the next store() has only what was
        // saved to go by. expected is still held here, so it can serve as the key for finding the
        // reloaded record.
        jigsaw::GameStores::ForgetAll();
        const std::shared_ptr<LevelData> reloaded = store().GetPlayedData(expected.get());
        ASSERT_NE(reloaded, nullptr) << c.what;
        EXPECT_EQ(reloaded->placedPieces.size(), c.placed) << c.what;
        EXPECT_EQ(store().GetPlayedList().size(), c.records) << c.what;

        Dialog::CloseAllDialogs(false);
        Frames(1);
    }
}

TEST_F(DifficultyDialogTest, StartingPublishesOnceAndClosesEveryDialogHalfASecondLater) {
    StartRecorder recorder;
    ASSERT_NE(DialogUtil::ShowDialog("DlgA"), nullptr) << "a list under the dialog";
    SelectDifficultyDialog* dialog = Open(Record(2, 1, 3, false));
    ASSERT_NE(dialog, nullptr);
    dialog->OnSubmitClick();
    Frames(1);
    dialog->OnSubmitClick();
    EXPECT_EQ(recorder.starts.size(), 1u) << "a second press is ignored";
    EXPECT_EQ(store().GetPlayedList().size(), 1u) << "and adds nothing";
    // Half a second is 30 frames at 60 a second. With the frame between the presses this makes 26,
    // about 0.43 s, and the 8 below bring it to 34, about 0.57 s, so the close has to fall between
    // the two checks.
    Frames(25);  // 26 frames: well under half a second
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DlgA", "Sele"})) << "both stay up meanwhile";
    Frames(8);
    EXPECT_TRUE(Stack().empty()) << "all dialogs closed";
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u) << "only the camera is left";
}

TEST_F(DifficultyDialogTest, ADialogClosedBeforeItsDelayClosesNothingLater) {
    StartRecorder recorder;
    SelectDifficultyDialog* dialog = Open(Record(2, 1, 3, false));
    ASSERT_NE(dialog, nullptr);
    dialog->OnSubmitClick();
    // Closes the dialog while its half-second close is pending. DlgB is opened afterwards as the
    // witness: the pending call would close the whole stack, so had it survived, DlgB would be
    // gone after the 60 frames, a full second.
    EXPECT_TRUE(Dialog::TryCloseDialog()) << "the back key first";
    Frames(1);
    ASSERT_NE(DialogUtil::ShowDialog("DlgB"), nullptr);
    Frames(60);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DlgB"})) << "the closed dialog's delay died with it";
    EXPECT_EQ(recorder.starts.size(), 1u);
}

TEST_F(DifficultyDialogTest, EachOpeningIsANewCopyAndARecordFindsItsOwnPicture) {
    // Stands at index 2 of the Nature list below, so the record with id 2 has to find it by using
    // the id as an index; the two entries before it hold a different texture, which an index off
    // by one would return.
    auto nature = std::make_shared<Texture2D>(4, 4);
    GameObject* catalogueObject = GameObject::Create("PictureLoader");
    catalogueObject->SetActive(false);  // wakes with its pictures set, as the scene's does
    auto* catalogue = catalogueObject->AddComponent<jigsaw::PictureLoader>();
    const auto other = jigsaw::CataloguePicture::FromTexture(std::make_shared<Texture2D>(4, 4));
    catalogue->pics = {
        {jigsaw::EPictureCategory::Nature, {other, other, jigsaw::CataloguePicture::FromTexture(nature)}}};
    catalogueObject->SetActive(true);
    SelectDifficultyDialog* first = SelectDifficultyDialog::ShowDialog(Record(2, 1, 3, false));
    SelectDifficultyDialog* second = SelectDifficultyDialog::ShowDialog(Record(9, 1, 3, false));
    // The three records cover a hit, the id 9 in a list of three pictures, and category 5, which
    // has no entry. The latter two have to open with an empty picture instead of failing.
    SelectDifficultyDialog* third = SelectDifficultyDialog::ShowDialog(Record(0, 5, 3, false));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Sele", "Sele", "Sele"}));
    EXPECT_EQ(first->rawImage->texture(), nature);
    EXPECT_EQ(second->rawImage->texture(), nullptr) << "a picture beyond its category still opens the dialog";
    EXPECT_EQ(third->rawImage->texture(), nullptr) << "so does a category the catalogue lacks";

    StartRecorder recorder;
    // Pressed on the lowest of three open dialogs, so the start has to use this dialog's own
    // picture, not that of the one on top.
    first->OnSubmitClick();
    ASSERT_EQ(recorder.starts.size(), 1u);
    EXPECT_EQ(recorder.starts[0].v2(), nature) << "the start carries the picture shown";
}

TEST_F(DifficultyDialogTest, PiecesTextIsTheSquareAsAPlainNumber) {
    struct Case {
        float value;
        const char* text;
    };
    // Called without a dialog. 8 * 8 prints as 64 with no decimals, while 2.5 * 2.5 keeps its
    // 6.25, so the value must not be rounded to a whole number before it is squared.
    for (const Case c : {Case{8, "Pieces: 64"}, Case{4, "Pieces: 16"}, Case{16, "Pieces: 256"},
                         Case{1, "Pieces: 1"}, Case{2.5f, "Pieces: 6.25"}, Case{0, "Pieces: 0"}}) {
        EXPECT_EQ(SelectDifficultyDialog::PiecesText(c.value), c.text) << c.value;
    }
}

// Where a point of the picture (fractions of it, from the bottom left) falls in a line image's
// texture, through the line rectangle's scale about its centre and the material's tiling.
engine::Color32 LineTexel(const RectTransform& lines, Vector2 onPicture) {
    const auto* image = lines.gameObject()->GetComponent<RawImage>();
    const Vector3 scale = lines.localScale();
    const Rect uv = image->EffectiveUvRect();
    // Undoes the rectangle's scale about its centre: with a scale of 2, a point at 0.75 of the
    // picture lies at 0.25 / 2 + 0.5 = 0.625 of the line rectangle. The scale must not be 0, since
    // it divides here.
    const float rx = (onPicture.x - 0.5f) / scale.x + 0.5f;
    const float ry = (onPicture.y - 0.5f) / scale.y + 0.5f;
    const float u = uv.x + rx * uv.width, v = uv.y + ry * uv.height;
    const Texture2D& texture = *image->mainTexture();
    const auto wrap = [](float t) { return t - std::floor(t); };
    // The wrapped value can still come out as 1: for a tiny negative t, the sum with 1 rounds up
    // to 1.0 in float, which would index one past the last column. The clamp keeps it inside, here
    // and for the rows.
    const int x = std::min(texture.width() - 1, static_cast<int>(wrap(u) * texture.width()));
    const int y = std::min(texture.height() - 1, static_cast<int>(wrap(v) * texture.height()));
    return engine::Color32(texture.GetPixel(x, y));
}

TEST_F(DifficultyDialogTest, ThePreviewCutsLieOnTheCellBordersForEverySize) {
    SelectDifficultyDialog* dialog = Open(Record(2, 1, 3, false));
    ASSERT_NE(dialog, nullptr);
    for (const int n : {4, 5, 7, 8, 11, 16}) {
        dialog->slider->SetValue(static_cast<float>(n));
        const RectTransform& h = *dialog->linesH;
        const RectTransform& v = *dialog->linesV;
        const float cell = 1.0f / static_cast<float>(n);
        for (int k = 1; k < n; ++k) {
            for (int j = 0; j < n; ++j) {
                const std::string where = std::to_string(n) + " per side, border " + std::to_string(k) +
                                          ", cell " + std::to_string(j);
                // Near a cell's corner the cut is straight: the tab sits in the middle of the edge.
                const float along = (static_cast<float>(j) + 0.1f) * cell;
                // For n = 4, k = 2 and j = 1 the samples sit at along 0.275 and border 0.5. The
                // vertical image takes the same pair with the axes swapped. Borders 0 and n, the
                // picture's outer edges, are left out.
                const float border = static_cast<float>(k) * cell;
                const engine::Color32 hCut = LineTexel(h, {along, border});
                const engine::Color32 vCut = LineTexel(v, {border, along});
                EXPECT_GT(hCut.a, 200) << where << ": horizontal cut";
                EXPECT_GT(hCut.r, 200) << where << ": its white core";
                EXPECT_GT(vCut.a, 200) << where << ": vertical cut";
                // The middle of a cell is clear of every cut and tab.
                const float middle = (static_cast<float>(j) + 0.5f) * cell;
                const float rowMiddle = (static_cast<float>(k) - 0.5f) * cell;
                EXPECT_LT(LineTexel(h, {middle, rowMiddle}).a, 10) << where;
                EXPECT_LT(LineTexel(v, {rowMiddle, middle}).a, 10) << where;
            }
        }
        // The tab of a horizontal cut points up, into the piece above; a vertical cut's to the right.
        const float tabTip = 0.3f * cell;  // the head's centre and radius are 0.14 and 0.11 of a cell
        // With centre 0.14 and radius 0.11 the head ends at 0.25 of a cell, so this sample lies on
        // its rim, where an alpha of 60 is asked instead of the 200 used on the cut. For n = 4
        // that is y = 0.25 + 0.0625 = 0.3125.
        EXPECT_GT(LineTexel(h, {0.5f * cell, cell + 0.25f * cell}).a, 60) << n << ": tab above the cut";
        EXPECT_LT(LineTexel(h, {0.5f * cell, cell - tabTip}).a, 10) << n << ": nothing below it";
        EXPECT_GT(LineTexel(v, {cell + 0.25f * cell, 0.5f * cell}).a, 60) << n << ": tab right of the cut";
        EXPECT_LT(LineTexel(v, {cell - tabTip, 0.5f * cell}).a, 10) << n << ": nothing left of it";
    }
}

TEST_F(DifficultyDialogTest, TheTemplateIsWiredAndEasyToTouch) {
    SelectDifficultyDialog* dialog = Open(Record(2, 1, 3, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->slider.get(), nullptr);
    EXPECT_NE(dialog->sliderText.get(), nullptr);
    EXPECT_NE(dialog->rawImage.get(), nullptr);
    EXPECT_NE(dialog->glass.get(), nullptr);
    EXPECT_NE(dialog->rotateToggle.get(), nullptr);
    EXPECT_NE(dialog->linesH.get(), nullptr);
    EXPECT_NE(dialog->linesV.get(), nullptr);
    EXPECT_NE(dialog->btnText.get(), nullptr);
    EXPECT_TRUE(dialog->slider->wholeNumbers());
    EXPECT_EQ(dialog->slider->minValue(), jigsaw::content::SelectDifficultyDialogTemplate::kMinSize);
    EXPECT_EQ(dialog->slider->maxValue(), jigsaw::content::SelectDifficultyDialogTemplate::kMaxSize);
    EXPECT_FALSE(dialog->rotateToggle->defaultIsOn);

    engine::Transform* frame = dialog->frameImage.get();
    ASSERT_NE(frame, nullptr);
    for (const char* path :
         {"StartButton", "CloseButton", "Slider", "Slider/Track/HandleSlideArea/Handle", "RotateRow"}) {
        // The cast yields null both when the path leads nowhere and when the node is no
        // RectTransform, so the assertion below covers both and guards the size checks.
        auto* node = dynamic_cast<RectTransform*>(frame->Find(path));
        ASSERT_NE(node, nullptr) << path;
        EXPECT_GE(node->rect().width, 96) << path;
        EXPECT_GE(node->rect().height, 96) << path;
    }
}

}  // namespace
}  // namespace dialogtest
