// The dialogs around play, on their real templates: the completion dialog's recommendations,
// appearance and one-time button; the clear confirmation; the rating flow's star rules, keys,
// reports and feedback; the settings switches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PictureListFixture.h"
#include "content/dialogs/GameDialogs.h"
#include "core/EventDispatcherExtension.h"
#include "dialogs/ClearConfirmDialog.h"
#include "dialogs/JigsawClearDialog.h"
#include "dialogs/RateUsDialog.h"
#include "dialogs/RateUsSubmitDialog.h"
#include "dialogs/ReturnPictureIndex.h"
#include "dialogs/SettingDialog.h"
#include "engine/audio/AudioSource.h"
#include "services/AudioController.h"
#include "storage/CGamePrefs.h"
#include "storage/GameOptions.h"

namespace dialogtest {
namespace {

using Core::Events::AppEventType;
using jigsaw::ClearConfirmDialog;
using jigsaw::JigsawClearDialog;
using jigsaw::RateUsDialog;
using jigsaw::RateUsSubmitDialog;
using jigsaw::SettingDialog;

// Drives the dialogs through their methods, their buttons and bus events, then checks what they
// show, what they store and what they ask of the recorded host. GameDialogsTest adds a larger Food
// category and the dialog templates to the picture list fixture, and SettingDialogTest adds a
// music source with its controller on top. Closing a dialog and removing it are separate steps:
// tests run a frame after a close wherever the next step needs the old dialog gone.
constexpr int kFood = static_cast<int>(EPictureCategory::Food);
constexpr int kAnimal = static_cast<int>(EPictureCategory::Animal);

class GameDialogsTest : public PictureListFixture {
protected:
    // The base SetUp has to run first, since the catalogue entry below is written into an existing
    // PictureLoader instance.
    void SetUp() override {
        PictureListFixture::SetUp();
        // A category of twelve pictures for the recommendations.
        PictureLoader::Instance()->_category2Pictures[EPictureCategory::Food] = Pictures("food", 12);
        jigsaw::content::GameDialogs::Register();
    }
    void TearDown() override {
        // The names are listed by hand, so a template left out here would stay registered after
        // the test has ended.
        for (const char* name : {"JigsawClearDialog", "ClearConfirmDialog", "RateUsDialog",
                                 "RateUsSubmitDialog", "SettingDialog"})
            Resources::Unregister(std::string("Dialogs/") + name);
        // The settings tests switch options off in this shared instance. Forgetting it keeps those
        // values from reaching the next test in memory.
        jigsaw::GameOptions::Forget();
        PictureListFixture::TearDown();
    }

    // Opens the completion dialog for a 4 by 4 puzzle with all 16 cells placed. The record is
    // built but not stored, so a test that needs the finished picture to count as played must call
    // Stored as well. Note the order of arguments: this method takes the category first, Record
    // takes the id first.
    JigsawClearDialog* Completion(int cate, int id, std::function<void()> callback = {}) {
        auto texture = std::make_shared<Texture2D>(4, 4);
        return JigsawClearDialog::ShowDialog(texture, Record(id, cate, 4, false, 16), std::move(callback),
                                             "45 seconds");
    }
    static std::vector<int> Ids(const std::vector<LevelRecord>& records) {
        std::vector<int> ids;
        for (const auto& r : records) ids.push_back(r->id);
        return ids;
    }
    /// The host's analytics reports (not real-time) as "category/action/label".
    std::vector<std::string> Events() const { return Joined("sendEvents"); }
};

TEST_F(GameDialogsTest, EveryTemplateHasItsReferencesFilled) {
    // The dialogs in this test are created but not shown, so the checks see the references as the
    // template filled them.
    auto* clear =
        dynamic_cast<JigsawClearDialog*>(DialogUtil::CreateDialog(JigsawClearDialog::kTemplateName));
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->rawImage && clear->fireWork && clear->awesome && clear->celebration &&
                clear->timeText && clear->recommendContainer && clear->scrollRect && clear->itemTemplate);
    EXPECT_FALSE(clear->celebration->m_scaleEffects.empty()) << "the celebration chain was read";
    auto* rating = dynamic_cast<RateUsDialog*>(DialogUtil::CreateDialog(RateUsDialog::kTemplateName));
    ASSERT_NE(rating, nullptr);
    for (const auto& star : rating->imageStar) EXPECT_TRUE(star);
    EXPECT_TRUE(rating->viewTransform && rating->starSlider && rating->submitButton &&
                rating->noThanksButton && rating->closeButton);
    EXPECT_NE(rating->starSlider->GetComponent<jigsaw::ReturnPictureIndex>(), nullptr);
    // The rating tests set the bar to values from 0 to 1 and expect five stars at 1.0, so the
    // range has to end at 1.
    EXPECT_EQ(rating->starSlider->maxValue(), 1);
    auto* store =
        dynamic_cast<RateUsSubmitDialog*>(DialogUtil::CreateDialog(RateUsSubmitDialog::kTemplateName));
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->descriptionText && store->submitButton && store->noThanksButton && store->closeButton);
    auto* settings = dynamic_cast<SettingDialog*>(DialogUtil::CreateDialog(SettingDialog::kTemplateName));
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->musicOn && settings->musicOff && settings->effectOn && settings->effectOff);
    EXPECT_NE(dynamic_cast<ClearConfirmDialog*>(DialogUtil::CreateDialog(ClearConfirmDialog::kTemplateName)),
              nullptr);
}

// ---- Completion ----------------------------------------------------------------------------

TEST_F(GameDialogsTest, RecommendationsSkipEveryStoredPictureOfTheCategory) {
    Stored(0, kFood, 4, false, 16);   // finished
    Stored(3, kFood, 5, true, 2);     // unfinished
    Stored(7, kFood, 6, false, 0);    // started, nothing placed
    Stored(2, kAnimal, 4, false, 1);  // another category's
    JigsawClearDialog* dialog = Completion(kFood, 0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->listHandler);
    // Food has ids 0 to 11, and the stored 0, 3 and 7 drop out whatever their progress. Id 2
    // stays, because the stored record with that id belongs to Animal. The order is that of the
    // catalogue.
    const std::vector<int> expected{1, 2, 4, 5, 6, 8, 9, 10, 11};
    EXPECT_EQ(Ids(dialog->listHandler->dataObjects), expected);
    // A recommendation is a new record with size 3, no rotation and no placed pieces, unlike the
    // stored ones of sizes 4 to 6. The record itself is the key to its texture, so the lookup also
    // proves that each one has an entry.
    for (const auto& record : dialog->listHandler->dataObjects) {
        EXPECT_EQ(record->cateId, kFood);
        EXPECT_EQ(record->size, 3);
        EXPECT_FALSE(record->rotate);
        EXPECT_TRUE(record->placedPieces.empty());
        EXPECT_EQ(dialog->data2Texture.at(record).Texture()->name(), "food" + std::to_string(record->id));
    }
    EXPECT_TRUE(dialog->recommendContainer->activeInHierarchy());
}

TEST_F(GameDialogsTest, ACategoryPlayedThroughHidesTheRecommendations) {
    // Ids 0 to 2 must cover the whole Animal category, so this loop has to grow with it. Only id 0
    // is finished; one placed piece is enough for the other two to count as played.
    for (int id = 0; id < 3; ++id) Stored(id, kAnimal, 4, false, id == 0 ? 16 : 1);
    JigsawClearDialog* dialog = Completion(kAnimal, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->recommendContainer->activeSelf());
    EXPECT_TRUE(JigsawClearDialog::RecommendedRecords(kAnimal).empty());
    EXPECT_TRUE(JigsawClearDialog::RecommendedRecords(8).empty()) << "a category the catalogue lacks";
}

TEST_F(GameDialogsTest, TheButtonWorksOnceAndTheBackKeyClosesWithoutIt) {
    int runs = 0;
    JigsawClearDialog* dialog = Completion(kFood, 0, [&runs] { ++runs; });
    ASSERT_NE(dialog, nullptr);
    // Both clicks come before a frame has passed, so the closed dialog still receives the second
    // one and has to ignore it.
    dialog->OnSubmitClick();
    dialog->OnSubmitClick();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Dialog::CheckDialogShowing("JigsawClearDialog"));
    Frames(1);

    ASSERT_NE(Completion(kFood, 0, [&runs] { ++runs; }), nullptr);
    // This dialog has its own callback on the same counter, so a count still at 1 shows that
    // closing this way did not run it.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_EQ(runs, 1) << "the back key does not go home";
    EXPECT_FALSE(Dialog::CheckDialogShowing("JigsawClearDialog"));
}

TEST_F(GameDialogsTest, TheCardGrowsFromTenTimesItsSizeAsTheScreenDims) {
    JigsawClearDialog* dialog = Completion(kFood, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->frameImage->localScale(), Vector3(10, 10, 10));
    EXPECT_TRUE(dialog->celebration->IsPlaying()) << "the ribbon's celebration starts with it";
    EXPECT_TRUE(dialog->fireWork->isPlaying());
    EXPECT_TRUE(dialog->background->gameObject()->activeSelf());
    // Thirty frames end inside the growth. Only the bounds 1 and 10 are checked there, so the test
    // does not depend on the exact curve.
    Frames(30);
    const float half = dialog->frameImage->localScale().x;
    EXPECT_GT(half, 1);
    EXPECT_LT(half, 10);
    // After 70 frames in all the animation must be over: the scale has to be exactly one, while
    // the alpha is allowed a small rounding error.
    Frames(40);
    EXPECT_EQ(dialog->frameImage->localScale(), Vector3::one());
    EXPECT_NEAR(dialog->background->color().a, 0.7f, 1e-3);
    EXPECT_FALSE(dialog->isAnimationTranslate);
    EXPECT_EQ(dialog->timeText->text(), "Solved in 45 seconds");
}

TEST_F(GameDialogsTest, ARecommendationOpensItsDifficultyDialogAndIsReported) {
    Stored(0, kFood, 4, false, 16);  // the puzzle just finished
    JigsawClearDialog* dialog = Completion(kFood, 0);
    ASSERT_NE(dialog, nullptr);
    // With id 0 stored the list starts 1, 2, 3, so index 1 is the picture with id 2. That is why
    // the texture below is food2 and the report ends in 2.
    const LevelRecord second = dialog->listHandler->dataObjects[1];
    dialog->OnItemClick(second);
    SelectDifficultyDialog* difficulty = OpenDifficulty();
    ASSERT_NE(difficulty, nullptr);
    EXPECT_EQ(difficulty->dialogContext->levelData, second);
    EXPECT_EQ(difficulty->rawImage->texture()->name(), "food2");
    EXPECT_EQ(Reports().back(), "clear_dialog/" + std::to_string(kFood) + "/2");
}

// ---- Clear confirmation --------------------------------------------------------------------

TEST_F(GameDialogsTest, ConfirmingClosesFirstThenClearsAndCancellingClearsNothing) {
    // Each run of the action adds whether the dialog was still showing, so one list gives both the
    // count and the order. A single false means one run, after the close.
    std::vector<bool> openWhenCleared;
    const auto clear = [&openWhenCleared] {
        openWhenCleared.push_back(Dialog::CheckDialogShowing("ClearConfirmDialog"));
    };
    ClearConfirmDialog* dialog = ClearConfirmDialog::ShowDialog(clear);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClearConfirmDialog::ShowDialog(clear), nullptr) << "one at a time";
    dialog->OnClick();
    EXPECT_EQ(openWhenCleared, std::vector<bool>{false});
    Frames(1);

    dialog = ClearConfirmDialog::ShowDialog(clear);
    ASSERT_NE(dialog, nullptr);
    dialog->CancelClick();
    // The one entry is from the confirmation above, so cancelling has added none.
    EXPECT_EQ(openWhenCleared.size(), 1u);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    Frames(1);
    ASSERT_NE(dialog = ClearConfirmDialog::ShowDialog(nullptr), nullptr);
    dialog->OnClick();  // no action: it only closes
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

// ---- Rating --------------------------------------------------------------------------------

void LiftFinger() {
    // The event carries no value and goes to whichever rating dialog is listening, which decides
    // by the stars it already holds. Set the bar before calling this.
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                  AppEventType::WHERE_OR_NOT_FIRST_CLICKED);
}

TEST_F(GameDialogsTest, LiftingTheFingerDecidesByTheStarsChosen) {
    struct Case {
        float bar;
        int stars;
        bool grown;
        bool toStore;
    };
    // The counts fit five times the bar, taken to the nearest whole number: 0.15 gives 0.75 and so
    // 1 star, 0.79 gives 3.95 and so 4. No stars leave the dialog as it is, one to four enlarge it
    // and show its buttons, and five lead to the store question.
    const Case cases[] = {
        {0.0f, 0, false, false}, {0.15f, 1, true, false}, {0.6f, 3, true, false},
        {0.79f, 4, true, false}, {1.0f, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        RateUsDialog* dialog = RateUsDialog::ShowDialog("Home");
        ASSERT_NE(dialog, nullptr);
        // Read before the bar moves, because the case without stars must end with this same
        // height.
        const float initialHeight = dialog->viewTransform->sizeDelta().y;
        // Moving the bar updates the index and the lit stars at once. The size and the buttons are
        // checked only after the finger is lifted.
        dialog->starSlider->SetValue(c.bar);
        EXPECT_EQ(dialog->index, c.stars);
        for (int i = 0; i < RateUsDialog::STAR_COUNT; ++i)
            EXPECT_EQ(dialog->imageStar[static_cast<std::size_t>(i)]->activeSelf(), i < c.stars) << i;
        LiftFinger();
        if (c.toStore) {
            EXPECT_FALSE(Dialog::CheckDialogShowing("RateUsDialog"));
            // The rating dialog has closed by now, so this branch looks only at the newest entry
            // of the dialog list and leaves the old pointer alone.
            auto* store = dynamic_cast<RateUsSubmitDialog*>(Dialog::dialogs().back().get());
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->descriptionText->text(), "Rate 5 Stars in Google Play?");
            EXPECT_EQ(store->key, "Home");
            EXPECT_EQ(Events().back(), "RateUs/5/");
        } else {
            EXPECT_EQ(dialog->viewTransform->sizeDelta().y, c.grown ? 867 : initialHeight);
            EXPECT_EQ(dialog->submitButton->gameObject()->activeSelf(), c.grown);
            EXPECT_EQ(dialog->noThanksButton->gameObject()->activeSelf(), c.grown);
        }
        // ShowDialog returns null while a rating dialog is showing, so each case has to clear the
        // list before the next one opens its own.
        Dialog::CloseAllDialogs(false);
        Frames(1);
    }
}

TEST_F(GameDialogsTest, SubmittingThreeStarsStoresTheKeyAndOpensFeedbackOnceTheDialogIsGone) {
    RateUsDialog* dialog = RateUsDialog::ShowDialog("setting");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(RateUsDialog::ShowDialog("setting"), nullptr) << "one at a time";
    // The whole list is compared, which also proves that the refused second call reported no show
    // of its own.
    EXPECT_EQ(Events(), std::vector<std::string>{"RateUs/show/"});
    dialog->starSlider->SetValue(0.6f);
    LiftFinger();
    dialog->submitButton->onClick.Invoke();
    EXPECT_TRUE(jigsaw::CGamePrefs::HasKey("setting"));
    // The fallback passed here is true, so a false result can only come from the stored value.
    EXPECT_FALSE(jigsaw::CGamePrefs::GetBool("setting", true));
    EXPECT_FALSE(Dialog::CheckDialogShowing("RateUsDialog"));
    EXPECT_TRUE(host->CallsOf("sendFeedback").empty()) << "not while the dialog is still there";
    // Closing takes the dialog off the list at once, but the feedback request waits for its
    // removal, which this frame brings.
    Frames(1);
    EXPECT_EQ(host->CallsOf("sendFeedback").size(), 1u);
    EXPECT_EQ(Events().back(), "RateUs/3/");

    // Gone with the dialog: its listeners hear nothing more.
    LiftFinger();
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                  AppEventType::UPDATE_RATE_STAR, 5);
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(GameDialogsTest, CloseReportsCloseAndNoThanksReportsNothing) {
    RateUsDialog* dialog = RateUsDialog::ShowDialog("Home");
    ASSERT_NE(dialog, nullptr);
    // Here the count arrives as an event and not through the bar. A count of 2 lights images 0 and
    // 1, so image 2 is the first dark one.
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                  AppEventType::UPDATE_RATE_STAR, 2);
    EXPECT_EQ(dialog->index, 2);
    EXPECT_TRUE(dialog->imageStar[1]->activeSelf());
    EXPECT_FALSE(dialog->imageStar[2]->activeSelf());
    dialog->closeButton->onClick.Invoke();
    EXPECT_EQ(Events().back(), "RateUs/close/");
    Frames(1);

    dialog = RateUsDialog::ShowDialog("Home");
    ASSERT_NE(dialog, nullptr);
    // Counted after the dialog has opened again, so its show report is already included and only
    // the button could add another.
    const std::size_t before = Events().size();
    dialog->noThanksButton->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Events().size(), before);
    EXPECT_TRUE(host->CallsOf("sendFeedback").empty());
    EXPECT_FALSE(jigsaw::CGamePrefs::HasKey("Home")) << "only a submit records the key";
}

TEST_F(GameDialogsTest, TheStoreQuestionRecordsTheKeyAndAsksTheHostToRate) {
    // The store question is opened directly with a key of its own, so its handling of that key is
    // tested without the rating dialog.
    auto context = std::make_shared<jigsaw::RateUsDialogContext>("Home");
    auto* dialog = dynamic_cast<RateUsSubmitDialog*>(
        DialogUtil::ShowDialogWithContext(RateUsSubmitDialog::kTemplateName, context, true));
    ASSERT_NE(dialog, nullptr);
    dialog->submitButton->onClick.Invoke();
    EXPECT_FALSE(jigsaw::CGamePrefs::GetBool("Home", true));
    EXPECT_EQ(host->CallsOf("rateUs").size(), 1u);
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

// ---- Settings ------------------------------------------------------------------------------

class SettingDialogTest : public GameDialogsTest {
protected:
    void SetUp() override {
        GameDialogsTest::SetUp();
        GameObject* audio = GameObject::Create("AudioController");
        // Kept inactive until backgroundMusic is assigned, so the controller wakes with its source
        // in place.
        audio->SetActive(false);
        music = GameObject::Create("Music", audio->transform())->AddComponent<engine::AudioSource>();
        auto* controller = audio->AddComponent<jigsaw::AudioController>();
        controller->backgroundMusic = music;
        audio->SetActive(true);
    }
    static SettingDialog* Open() {
        return dynamic_cast<SettingDialog*>(DialogUtil::ShowDialog(SettingDialog::kTemplateName));
    }
    // Points to the source in the scene that the controller also uses, so its mute state shows the
    // effect of a switch.
    engine::AudioSource* music = nullptr;
};

TEST_F(SettingDialogTest, MusicOffAtOpeningShowsTheOffSwitchAndMutesTheMusic) {
    // The option changes after the controller has woken in SetUp. Mute is read only once the
    // dialog is open, so the test does not tell which of the two steps applied it.
    jigsaw::GameOptions::Instance().SetIsMusicOn(false);
    SettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->musicOff->activeSelf());
    EXPECT_FALSE(dialog->musicOn->activeSelf());
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(dialog->effectOn->activeSelf()) << "sound effects stay on";
}

TEST_F(SettingDialogTest, TheSwitchesActAtOnceAndSurviveARestart) {
    SettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(music->mute());
    // Despite its name this method switches both ways: here it turns the music off, and the same
    // call at the end turns it on again.
    dialog->MusicOnClick();
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(dialog->musicOff->activeSelf());
    dialog->SoundOnClick();
    EXPECT_TRUE(dialog->effectOff->activeSelf());
    EXPECT_FALSE(dialog->effectOn->activeSelf());

    // A new start reads the switches from the files the dialog wrote.
    jigsaw::GameStores::ForgetAll();
    // Without this the instance in memory would still hold the values set by the clicks, and the
    // checks below would not prove that anything was saved.
    jigsaw::GameOptions::Forget();
    EXPECT_FALSE(jigsaw::GameOptions::Instance().IsMusicOn());
    EXPECT_FALSE(jigsaw::GameOptions::Instance().IsSoundEffectsOn());

    // The dialog was opened before the reset and must work with the reloaded options. Music is off
    // there, so this click turns it on.
    dialog->MusicOnClick();
    EXPECT_FALSE(music->mute());
    EXPECT_TRUE(dialog->musicOn->activeSelf());
}

TEST_F(SettingDialogTest, RateFeedbackAndShareGoThroughTheHost) {
    SettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->OnFeedbackClick();
    dialog->OnShareClick();
    EXPECT_EQ(host->CallsOf("sendFeedback").size(), 1u);
    EXPECT_EQ(host->CallsOf("shareApp").size(), 1u);
    // The rating dialog opens on top of the settings, so it is the last entry in the list.
    dialog->OnRateUsClick();
    auto* rating = dynamic_cast<RateUsDialog*>(Dialog::dialogs().back().get());
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->key, "setting");
}

}  // namespace
}  // namespace dialogtest
