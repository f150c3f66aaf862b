// The game panel's rules: paying for a hint, the badges, the video reward, what each tool button
// calls and reports, the bars' positions, the skins, completion and the way back home.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "core/EventDispatcherExtension.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "storage/CGamePrefs.h"
#include "storage/CurrencyManager.h"
#include "storage/GameProgressManager.h"

namespace gamepaneltest {
namespace {

using Core::Events::AppEventType;
using jigsaw::CGamePrefs;
using jigsaw::CurrencyManager;
using jigsaw::GamePanel;
using Strings = std::vector<std::string>;

// Runs a real game panel over a real puzzle and calls its click handlers directly, without
// touches. A case usually shows the panel through the fixture, clears the recorded host calls,
// acts, lets steps pass for slides and piece flights, then compares widgets, puzzle, stored
// preferences and reports. Clearing after the show and before the action is what lets a case count
// its own reports. Stores and the panel outlive a round of a table-driven loop, so loops reset or
// hide what the next round depends on. Button looks are compared by sprite pointer, and the
// button's target graphic must be an Image, since the cast is not checked.
const engine::Sprite* Look(engine::ui::Button* button) {
    return dynamic_cast<engine::ui::Image*>(button->targetGraphic())->sprite().get();
}

TEST_F(PanelFixture, TheBadgeShowsTheCountOrTheVideo) {
    Show();
    struct Case {
        int count;
        bool number;
        std::string text;
    };
    for (const Case& c : {Case{5, true, "5"}, Case{1, true, "1"}, Case{0, false, ""}, Case{-2, false, ""}}) {
        // Emptied so that the video rows can expect an empty text; otherwise the "1" drawn by the
        // second row could still be there.
        panel->hintNumText->SetText("");
        panel->SetHintStatus(c.count);
        EXPECT_EQ(panel->hintNum->activeSelf(), c.number) << c.count;
        EXPECT_EQ(panel->hintAd->activeSelf(), !c.number) << c.count;
        EXPECT_EQ(panel->hintNumText->text(), c.text) << c.count;
    }
    // And it follows the counter by itself.
    CurrencyManager::Instance().AddHint(4);
    // A fresh store holds three hints, so adding four gives 7. The counts passed to SetHintStatus
    // above only drew the badge and never reached the counter.
    EXPECT_EQ(panel->hintNumText->text(), "7");
}

TEST_F(PanelFixture, AHintIsPaidFromTheCounterOrOffersTheVideo) {
    struct Case {
        int hints;
        bool videoReady;
        int hintsAfter;
        int placed;
        size_t videosShown;
        Strings report;  // empty: none
    };
    // The counter is spent before any video is considered: with one hint and a video ready, the
    // hint is placed and no video is shown. At zero the click places nothing either way; the
    // report's label says whether a video was shown.
    const Case cases[] = {
        {3, false, 2, 1, 0, {}},
        {1, true, 0, 1, 0, {}},
        {0, false, 0, 0, 0, {"game", "hint", "no"}},
        {0, true, 0, 0, 1, {"game", "hint", "show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hints " + std::to_string(c.hints) + (c.videoReady ? ", video ready" : ", no video"));
        // The stores are dropped before the key is written, so the round counts from this row's
        // number and not from what the previous row left.
        jigsaw::GameStores::ForgetAll();
        CGamePrefs::SetInt("Hints_Count", c.hints);
        VideoReady(c.videoReady);
        Show(3);
        // Drops whatever showing the panel sent to the host. The answer given by VideoReady has to
        // survive this, because the last row still expects its video.
        host->ClearCalls();
        panel->OnHintClick();
        // Gives the hinted piece time to arrive before the placed pieces are counted.
        Steps(60);
        EXPECT_EQ(CurrencyManager::Instance().HintCount(), c.hintsAfter);
        EXPECT_EQ(Placed(), c.placed);
        EXPECT_EQ(VideosShown(), c.videosShown);
        const auto reports = Reports();
        if (c.report.empty()) {
            EXPECT_TRUE(reports.empty()) << "a hint from the counter reports nothing";
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0], c.report);
        }
        // The badge must follow the payment: going from 1 to 0 swaps the number for the video
        // sign.
        EXPECT_EQ(panel->hintAd->activeSelf(), c.hintsAfter <= 0);
        // Hidden so that the next Show really switches the panel on instead of finding it active
        // already.
        panel->gameObject()->SetActive(false);
    }
}

TEST_F(PanelFixture, AHintSwitchesThePreviewOff) {
    Show(3);
    panel->OnPreviewClick();
    ASSERT_TRUE(scene.puzzle->IsPreviewing());
    panel->OnHintClick();
    // No steps run in between, so the preview has to end within the hint click itself. The button
    // returns to btnBg[1], the look for off; btnBg[0] is the look for on.
    EXPECT_FALSE(scene.puzzle->IsPreviewing());
    EXPECT_EQ(Look(panel->previewButton), panel->btnBg[1].get());
}

TEST_F(PanelFixture, AVideoPaysOneHintPerRewardedClose) {
    CGamePrefs::SetInt("Hints_Count", 0);
    Show(3);
    struct Step {
        const char* what;
        bool rewarded;  // a reward notification comes before the close
        int hints;      // after the close
    };
    // The first close counts even without a reward: the flag starts set.
    const Step steps[] = {
        {"first close, no reward", false, 1}, {"close without reward", false, 1},
        {"rewarded close", true, 2},          {"another close without reward", false, 2},
        {"rewarded again", true, 3},
    };
    // The close pays, and the reward notification only sets the flag that the close uses up, so
    // the reward must come first. From 0 the count runs 1, 1, 2, 2, 3: the initial flag pays the
    // first close, and closes without a new reward add nothing.
    for (const Step& s : steps) {
        if (s.rewarded) HostSays("OnAdRewarded");
        HostSays("OnAdClosed");
        EXPECT_EQ(CurrencyManager::Instance().HintCount(), s.hints) << s.what;
    }
    EXPECT_EQ(Placed(), 0) << "an earned hint waits for the next tap";
    EXPECT_EQ(panel->hintNumText->text(), "3");

    // After back the flag is clear, and a hidden panel takes no reward at all.
    panel->OnBackClick();
    panel->gameObject()->SetActive(false);
    HostSays("OnAdRewarded");
    HostSays("OnAdClosed");
    EXPECT_EQ(CurrencyManager::Instance().HintCount(), 3);
    // Still clear after OnAdRewarded, so the notification did not reach the hidden panel and
    // cannot pay out at a later close.
    EXPECT_FALSE(panel->isVideoRewarded);
}

TEST_F(PanelFixture, EachToolCallsThePuzzleAndReports) {
    Show(3);
    struct Case {
        const char* action;
        std::function<void(GamePanel&)> tap;
    };
    const Case cases[] = {
        {"preview", [](GamePanel& p) { p.OnPreviewClick(); }},
        {"edge", [](GamePanel& p) { p.OnOnlyEdgeClick(); }},
        {"outside", [](GamePanel& p) { p.OnOutsidePieceClick(); }},
        {"inside", [](GamePanel& p) { p.OnInsidePieceClick(); }},
        {"clear", [](GamePanel& p) { p.OnClearClick(); }},
    };
    // The taps run in turn on one shown panel, so each starts from the state the previous one
    // left. Clearing the calls each round ties the single expected report to its own tap.
    for (const Case& c : cases) {
        host->ClearCalls();
        c.tap(*panel);
        Steps(60);
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u) << c.action;
        EXPECT_EQ(reports[0], (Strings{"game", c.action, ""}));
    }
    host->ClearCalls();
    panel->RotateSwitch();
    EXPECT_TRUE(Reports().empty()) << "the camera lock reports nothing";
}

// A 3 x 3 puzzle has nine pieces. Outside must move all nine from the tray to the container, and
// inside must give nine slots back, so none is lost or doubled on the way.
TEST_F(PanelFixture, PiecesGoOutToTheBoardAndBackIntoTheTray) {
    Show(3);
    ASSERT_EQ(TraySlots(), 9);
    panel->OnOutsidePieceClick();
    Steps(60);
    EXPECT_EQ(TraySlots(), 0);
    EXPECT_EQ(scene.container->transform()->childCount(), 9);
    panel->OnInsidePieceClick();
    Steps(60);
    EXPECT_EQ(TraySlots(), 9);
}

TEST_F(PanelFixture, TheEdgeIconAndTheToggleLooksMirrorTheirStates) {
    Show(4);
    panel->OnOnlyEdgeClick();
    EXPECT_TRUE(scene.puzzle->IsOnlyEdge);
    const engine::Color on = panel->onlyEdgeIcon->color();
    // Asks only for a clearly green tint, with green more than 0.2 above red, so the exact shade
    // may change. Off must be exactly white, which leaves the icon untinted.
    EXPECT_GT(on.g, on.r + 0.2f);
    panel->OnOnlyEdgeClick();
    EXPECT_FALSE(scene.puzzle->IsOnlyEdge);
    EXPECT_EQ(panel->onlyEdgeIcon->color(), engine::Color(1, 1, 1, 1));

    panel->RotateSwitch();
    // The lock button reads the other way round from the camera flag: isAllow false means locked,
    // which is the on look btnBg[0].
    EXPECT_FALSE(scene.gameCamera->isAllow);
    EXPECT_EQ(Look(panel->lockRotateBtn), panel->btnBg[0].get());
    panel->RotateSwitch();
    EXPECT_TRUE(scene.gameCamera->isAllow);
    EXPECT_EQ(Look(panel->lockRotateBtn), panel->btnBg[1].get());

    // The preview resets the camera, which lifts the lock: the button says so.
    panel->RotateSwitch();
    panel->OnPreviewClick();
    EXPECT_TRUE(scene.gameCamera->isAllow);
    EXPECT_EQ(Look(panel->lockRotateBtn), panel->btnBg[1].get());
    EXPECT_EQ(Look(panel->previewButton), panel->btnBg[0].get());
}

TEST_F(PanelFixture, ClearWaitsForTheConfirmationWhenOneIsAsked) {
    Show(3);
    panel->OnOutsidePieceClick();
    Steps(60);
    std::function<void()> pending;
    // The hook receives the clearing as a callback and keeps it, standing in for an open dialog.
    // Without a hook, OnClearClick clears and reports straight away, as the tool table above
    // relies on.
    panel->confirmClear = [&pending](std::function<void()> onConfirm) { pending = std::move(onConfirm); };
    host->ClearCalls();
    panel->OnClearClick();
    EXPECT_TRUE(Reports().empty()) << "nothing happens before the player confirms";
    // Has to stop the test on failure, because calling an empty std::function throws.
    ASSERT_TRUE(pending);
    pending();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0], (Strings{"game", "clear", ""}));
}

TEST_F(PanelFixture, TheToolBarSlidesBetweenItsTwoPlaces) {
    // Begin builds the puzzle without showing the panel, so the closed position can be read before
    // activation starts the opening slide.
    Begin(3);
    engine::Transform* bar = panel->toolsBar;
    engine::Transform* btn = panel->bottomToolsBtn;
    EXPECT_EQ(bar->localPosition().y, GamePanel::kToolsBarClosedY) << "built closed";
    panel->gameObject()->SetActive(true);
    Steps(40);
    struct Expect {
        float inside, scaleX, y;
    };
    // toolsBarInside holds the y the next click will slide to, not the current one: an open bar at
    // 0 stores the closed y, and a closed bar stores 0. The arrow's x scale flips along with it.
    const Expect open{GamePanel::kToolsBarClosedY, -1, 0};
    const Expect closed{0, 1, GamePanel::kToolsBarClosedY};
    // Showing the panel opens the bar, so the first round expects it open and each click prepares
    // the next row. The fourth click leaves it open again after the loop.
    for (const Expect& e : {open, closed, open, closed}) {
        EXPECT_EQ(panel->toolsBarInside, e.inside);
        EXPECT_EQ(btn->localScale().x, e.scaleX);
        EXPECT_NEAR(bar->localPosition().y, e.y, 0.01f);
        host->ClearCalls();
        panel->OnInOutBarClick(btn);
        Steps(40);
        ASSERT_EQ(Reports().size(), 1u);
        EXPECT_EQ(Reports()[0], (Strings{"game", "bottom_bar", ""}));
    }
    // Back puts it at the open place at once, marked closed, so the next show opens it again.
    panel->OnInOutBarClick(btn);
    // Five steps leave the closing slide unfinished, so back has to set the position itself; the
    // check for exactly 0 allows no slide remainder.
    Steps(5);
    panel->OnBackClick();
    EXPECT_EQ(bar->localPosition().y, 0);
    EXPECT_EQ(panel->toolsBarInside, 0);
    EXPECT_EQ(btn->localScale().x, 1);
}

TEST_F(PanelFixture, TheSkinBarRemembersWhereItWasClosed) {
    Show(3);
    engine::Transform* bar = panel->skinBar;
    const float closedX = bar->localPosition().x;
    ASSERT_GT(closedX, 0) << "the closed place lies to the right";
    panel->OnInOutSkinBar();
    // Read before any step: the click itself records the closed x as the place to return to, while
    // the slide has yet to run. Closing then resets the value to 0, the open x.
    EXPECT_EQ(panel->skinBarInside, closedX);
    Steps(40);
    EXPECT_NEAR(bar->localPosition().x, 0, 0.01f);
    panel->OnInOutSkinBar();
    EXPECT_EQ(panel->skinBarInside, 0);
    Steps(40);
    EXPECT_NEAR(bar->localPosition().x, closedX, 0.01f);

    // Back while open (mid-slide) returns it to its closed place at once.
    panel->OnInOutSkinBar();
    // Ten of the forty steps used above catch the bar between its two places.
    Steps(10);
    panel->OnBackClick();
    EXPECT_EQ(bar->localPosition().x, closedX);
    EXPECT_EQ(panel->skinBarInside, 0);
}

TEST_F(PanelFixture, AChosenSkinIsShownStoredAndRestored) {
    Show(3);
    ASSERT_EQ(panel->skinBtnParent->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* icon = panel->skinBtnParent->GetChild(i)
                         ->GetChild(0)
                         ->gameObject()
                         ->GetComponent<engine::ui::RawImage>();
        EXPECT_EQ(icon->texture(), skins->icos[static_cast<std::size_t>(i)]) << "choice " << i;
    }
    // One call changes three things that must agree: the table's texture, the icon on the skin
    // button and the stored index.
    panel->OnSkinReplace(2);
    EXPECT_EQ(skins->table->material()->mainTexture(), skins->textures[2]);
    EXPECT_EQ(panel->skinBtnIco->texture(), skins->icos[2]);
    EXPECT_EQ(CGamePrefs::GetInt("GameSkinIndex_Key"), 2);
    host->ClearCalls();
    panel->OnSkinReplace(1);
    EXPECT_TRUE(Reports().empty());

    struct Case {
        int stored, shown;
    };
    // A stored choice outside the skins there are falls back to the first.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{3, 0}, Case{-1, 0}, Case{99, 0}}) {
        // The stored index is read when the panel is shown, so the panel is hidden, the key
        // changed, and the panel shown again.
        panel->gameObject()->SetActive(false);
        CGamePrefs::SetInt("GameSkinIndex_Key", c.stored);
        panel->gameObject()->SetActive(true);
        EXPECT_EQ(skins->table->material()->mainTexture(), skins->textures[static_cast<std::size_t>(c.shown)])
            << "stored " << c.stored;
        // The fallback is written back too: a stored 99 shows skin 0 and leaves 0 in the key.
        EXPECT_EQ(CGamePrefs::GetInt("GameSkinIndex_Key"), c.shown);
    }
    // Direct calls get no such fallback. With three skins the valid indices are 0 to 2, so 3 and
    // -1 both throw.
    EXPECT_THROW(skins->SetGameSkin(3), std::out_of_range);
    EXPECT_THROW(skins->GetIco(-1), std::out_of_range);
}

TEST(GamePanelText, TheSolvingTimeReadsInSecondsThenMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The unit changes at exactly 60 seconds, and minutes carry one decimal: 125 / 60 = 2.08 reads
    // "2.1 minutes". There is no hour form, so 3600 stays "60.0 minutes".
    for (const Case c :
         {Case{0, "0 seconds"}, Case{7, "7 seconds"}, Case{59, "59 seconds"}, Case{60, "1.0 minutes"},
          Case{90, "1.5 minutes"}, Case{125, "2.1 minutes"}, Case{3600, "60.0 minutes"}}) {
        EXPECT_EQ(GamePanel::FormatSolvingTime(c.seconds), c.text) << c.seconds;
    }
    // Whole values drop the decimal point and others keep their fraction, which is the form the
    // finish report uses for its seconds.
    for (const Case c : {Case{125, "125"}, Case{0, "0"}, Case{59, "59"}, Case{12.5f, "12.5"}}) {
        EXPECT_EQ(GamePanel::FloatText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(PanelFixture, CompletionShowsTheTimeOpensTheDialogAndReports) {
    Show(3, true);
    std::shared_ptr<jigsaw::LevelData> given;
    std::function<void()> backAction;
    panel->showCompletion = [&](std::shared_ptr<engine::Texture2D> picture,
                                std::shared_ptr<jigsaw::LevelData> level, std::function<void()> back) {
        EXPECT_EQ(picture, scene.puzzle->image);
        given = std::move(level);
        backAction = std::move(back);
    };
    host->ClearCalls();
    // The event is handled during the dispatch, so the label, the dialog hook and the report are
    // checked without a step. The screen shows rounded minutes while the report carries the raw
    // 125 seconds.
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(), AppEventType::JIGSAW_SOLOVED,
                                                  40, 125.0f, record);
    EXPECT_TRUE(panel->timeText->gameObject()->activeSelf());
    EXPECT_EQ(panel->timeText->text(), "2.1 minutes");
    EXPECT_EQ(given, record);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0], (Strings{"level_finish", "1_3_3_True", "125"}));

    // The dialog's button leads home the way the back button does.
    puzzletest::BusRecorder home(AppEventType::BACK_HOME);
    ASSERT_TRUE(backAction);
    backAction();
    EXPECT_EQ(home.events.size(), 1u);
    EXPECT_FALSE(panel->timeText->gameObject()->activeSelf());
}

TEST_F(PanelFixture, BackGoesHomeSavesAndOffersTheRatingOnce) {
    jigsaw::GameProgressManager::Instance().LoadSavedData();
    Show(3);
    jigsaw::GameProgressManager::Instance().AddNewPlayedData(record);
    int ratings = 0;
    panel->showRating = [&ratings] {
        ++ratings;
        // Returning true lets the panel store "rated", which keeps the second and third visits
        // from asking again.
        return true;
    };
    puzzletest::BusRecorder home(AppEventType::BACK_HOME);
    for (int visit = 1; visit <= 3; ++visit) {
        host->ClearCalls();
        panel->OnBackClick();
        EXPECT_EQ(home.events.size(), static_cast<std::size_t>(visit));
        EXPECT_EQ(ratings, 1) << "visit " << visit;
        // Only the last report is compared, so back may send others before it.
        ASSERT_FALSE(Reports().empty());
        EXPECT_EQ(Reports().back(), (Strings{"game", "back", ""}));
    }
    EXPECT_TRUE(CGamePrefs::GetBool("rated"));
    EXPECT_EQ(TraySlots(), 0) << "the board was taken down";
    EXPECT_TRUE(std::filesystem::exists(jigsaw::GameProgressManager::FilePath()));
}

TEST_F(PanelFixture, WithoutARatingDialogTheOfferIsKept) {
    // No showRating hook is set, so "rated" must stay unset and a later back can still make the
    // offer.
    Show(3);
    panel->OnBackClick();
    EXPECT_FALSE(CGamePrefs::GetBool("rated"));
}

TEST_F(PanelFixture, ShowingThePanelAsksForTheRightLesson) {
    struct Case {
        bool dragPending;
        bool rotate;
        int expectedType;  // -1: no trigger
        std::size_t size;
    };
    const Case cases[] = {
        {true, false, 0, 1},
        {true, true, 0, 1},
        {false, true, 1, 2},
        {false, false, -1, 0},
    };
    for (const Case& c : cases) {
        // Says yes to the drag lesson alone. The third row therefore shows that the rotation
        // lesson is sent without a yes from this hook, and the second that a pending drag lesson
        // comes first on a rotating board.
        panel->needGuide = [&c](Core::Events::EGuideType t) {
            return t == Core::Events::EGuideType::Piece_Drag && c.dragPending;
        };
        // Must exist before Show, which sends the trigger, and is made anew each round so that it
        // holds this row's events only.
        puzzletest::BusRecorder guides(AppEventType::GUIDE_TRIGGER);
        Show(3, c.rotate);
        if (c.expectedType < 0) {
            EXPECT_TRUE(guides.events.empty());
        } else {
            ASSERT_EQ(guides.events.size(), 1u);
            // The payload is a list whose first element is the lesson type; the rotation lesson
            // carries one more element than the drag lesson.
            const auto list = std::any_cast<std::vector<std::any>>(guides.events[0]);
            ASSERT_EQ(list.size(), c.size);
            EXPECT_EQ(static_cast<int>(std::any_cast<Core::Events::EGuideType>(list[0])), c.expectedType);
        }
        panel->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace gamepaneltest
