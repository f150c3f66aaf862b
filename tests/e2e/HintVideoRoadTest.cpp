// The hint video as a player meets it: once the hints are used up the hint button offers a video,
// the host plays it (the desktop host its own video card), and closing it earns one hint, which
// the next tap spends on a piece.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopVideoCard.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

constexpr const char* kHint = "Canvas/GamePanel/HintButton";
const std::string kAdClass = "com.quorvane.app.adbridge.ZelkorAdBridge";

/// Today's daily picture, started at the difficulty dialog's default, as a player does it.
void StartTodaysPuzzle(GameHarness& game) {
    game.Tap("Canvas/HomePanel/Buttons/DailyButton");
    game.Seconds(0.8f);
    game.Tap("DailyListDialog/Frame/Today/PlayToday");
    game.Seconds(0.6f);
    game.Tap("SelectDifficultyDialog/Frame/StartButton");
    game.Seconds(1.5f);  // the curtain and the tool bar
}

std::string BadgeText(GameHarness& game) {
    return game.Get(std::string(kHint) + "/HintNum/Count").GetComponent<engine::ui::Text>()->text();
}

int PlacedPieces(GameHarness& game) {
    return game.Get("PuzzleScreen/Board")
        .GetComponent<jigsaw::GameJigsawPuzzle>()
        ->puzzleContainer->transform()
        ->childCount();
}

void UseUpTheHints(GameHarness& game) {
    while (game.IsShown(std::string(kHint) + "/HintNum")) {
        game.Tap(kHint);
        game.Seconds(0.3f);
    }
}

TEST(HintVideoRoadTest, AVideoFromTheHostPaysForOneHint) {
    GameHarness game(270, 480);
    StartTodaysPuzzle(game);
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    const auto loads = game.host().CallsOf("loadAd");
    ASSERT_EQ(loads.size(), 1u) << "starting the puzzle asks for the hint video";
    EXPECT_EQ(loads[0].args, jigsaw::HostArgs{std::int32_t{1}});

    UseUpTheHints(game);
    EXPECT_TRUE(game.IsShown(std::string(kHint) + "/HintAd")) << game.DumpUiTree();
    const int placed = PlacedPieces(game);
    EXPECT_EQ(placed, 3);

    // No video ready: the tap does nothing but say so.
    game.host().ClearCalls();
    game.Tap(kHint);
    EXPECT_TRUE(game.host().CallsOf("showAd").empty());
    ASSERT_EQ(game.host().CallsOf("sendRealTimeEvents").size(), 1u);
    EXPECT_EQ(game.host().CallsOf("sendRealTimeEvents")[0].args, (jigsaw::HostArgs{"game", "hint", "no"}));

    game.host().Answer(kAdClass, "isAdLoadedWhenShow", "true");
    game.Tap(kHint);
    ASSERT_EQ(game.host().CallsOf("showAd").size(), 1u);
    EXPECT_EQ(game.host().CallsOf("showAd")[0].args, jigsaw::HostArgs{std::int32_t{1}});
    for (const char* callback : {"OnVideoShown", "OnAdRewarded", "OnAdClosed", "OnVideoClosed"}) {
        testing_support::RecordingHost::Deliver("AndroidAdBridge", callback, "1");
    }
    game.Frames(2);
    ASSERT_TRUE(game.IsShown(std::string(kHint) + "/HintNum")) << game.DumpUiTree();
    EXPECT_EQ(BadgeText(game), "1");
    EXPECT_EQ(PlacedPieces(game), placed) << "the earned hint waits for a tap";

    game.Tap(kHint);
    game.Seconds(0.6f);
    EXPECT_EQ(PlacedPieces(game), placed + 1);
    EXPECT_TRUE(game.IsShown(std::string(kHint) + "/HintAd"));
}

constexpr const char* kCard = "DesktopVideoCard";

std::string CardText(GameHarness& game, const std::string& path) {
    return game.Get(std::string(kCard) + "/" + path).GetComponent<engine::ui::Text>()->text();
}

/// The desktop host with a short video that loads quickly.
void ShortVideos(GameHarness& game) {
    testing_support::TempFolder::Write(game.dataFolder() / "remote_settings.json",
                                       R"({"desktop_video": {"seconds": 1.5, "load_seconds": 0.2}})");
}

/// Taps hint with no hints left and waits for the desktop video card.
void StartTheVideo(GameHarness& game) {
    game.Tap(kHint);
    game.Frames(2);
    ASSERT_TRUE(game.IsShown(kCard)) << game.DumpUiTree();
}

/// Under the desktop host with short videos, the hints used up: answers the pieces placed.
int OutOfHints(GameHarness& game) {
    ShortVideos(game);
    StartTodaysPuzzle(game);
    UseUpTheHints(game);
    EXPECT_TRUE(game.IsShown(std::string(kHint) + "/HintAd")) << game.DumpUiTree();
    return PlacedPieces(game);
}

/// Skips a video after a moment; the first close after the panel came up pays all the same.
void SkipTheFirstVideo(GameHarness& game) {
    game.Seconds(0.3f);  // it loads
    StartTheVideo(game);
    game.Seconds(0.5f);
    game.Tap(std::string(kCard) + "/SkipButton");
    game.Frames(2);
    EXPECT_FALSE(game.IsShown(kCard));
    ASSERT_TRUE(game.IsShown(std::string(kHint) + "/HintNum")) << game.DumpUiTree();
    EXPECT_EQ(BadgeText(game), "1");
}

TEST(HintVideoRoadTest, ADesktopVideoClosedEarlyPaysNothing) {
    GameHarness game(270, 480, GameHarness::Host::Desktop);
    int placed = OutOfHints(game);
    SkipTheFirstVideo(game);
    game.Tap(kHint);
    game.Seconds(0.3f);
    EXPECT_EQ(PlacedPieces(game), ++placed);

    // Skipped, or closed with the back key, before the end: nothing.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "skip");
        game.Seconds(0.3f);
        StartTheVideo(game);
        game.Seconds(0.6f);
        if (backKey) {
            game.PressKey(engine::KeyCode::Escape);
        } else {
            game.Tap(std::string(kCard) + "/SkipButton");
        }
        game.Frames(2);
        EXPECT_FALSE(game.IsShown(kCard));
        EXPECT_TRUE(game.IsShown(std::string(kHint) + "/HintAd")) << game.DumpUiTree();
        EXPECT_TRUE(game.IsShown("Canvas/GamePanel")) << "the back key only closed the video";
        EXPECT_EQ(PlacedPieces(game), placed);
    }
}

TEST(HintVideoRoadTest, ADesktopVideoWatchedToTheEndPaysOneHintForTheNextTap) {
    GameHarness game(270, 480, GameHarness::Host::Desktop);
    int placed = OutOfHints(game);
    SkipTheFirstVideo(game);  // the panel now pays only for a reward
    game.Tap(kHint);
    game.Seconds(0.3f);
    EXPECT_EQ(PlacedPieces(game), ++placed);
    const std::string noHints = std::string(kHint) + "/HintAd";

    StartTheVideo(game);
    EXPECT_EQ(CardText(game, "Countdown/Seconds"), "2");
    EXPECT_TRUE(game.IsShown(std::string(kCard) + "/SkipButton"));
    EXPECT_FALSE(game.IsShown(std::string(kCard) + "/CloseButton"));
    game.Seconds(1.0f);
    EXPECT_EQ(CardText(game, "Countdown/Seconds"), "1");
    game.Screenshot("hint-video-1-counting");
    // The card takes the touches meant for the game under it.
    game.Tap("Canvas/GamePanel/BackButton");
    game.Tap(kHint);
    EXPECT_TRUE(game.IsShown("Canvas/GamePanel")) << "back was not pressed";
    game.Seconds(1.2f);
    ASSERT_TRUE(game.IsShown(std::string(kCard) + "/CloseButton")) << game.DumpUiTree();
    EXPECT_FALSE(game.IsShown(std::string(kCard) + "/Countdown"));
    EXPECT_EQ(CardText(game, "Caption/Text"), jigsaw::DesktopVideoCard::kRewardedCaption);
    game.Screenshot("hint-video-2-rewarded");
    EXPECT_TRUE(game.IsShown(noHints)) << "nothing is paid before the close";
    game.Tap(std::string(kCard) + "/CloseButton");
    game.Frames(2);
    EXPECT_FALSE(game.IsShown(kCard));
    ASSERT_TRUE(game.IsShown(std::string(kHint) + "/HintNum")) << game.DumpUiTree();
    EXPECT_EQ(BadgeText(game), "1") << "exactly one hint";
    EXPECT_EQ(PlacedPieces(game), placed);
    game.Tap(kHint);
    game.Seconds(0.3f);
    EXPECT_EQ(PlacedPieces(game), ++placed) << "the next tap places a piece";
    EXPECT_TRUE(game.IsShown(noHints));
}

/// With the hints used up and no video to show, a tap on hint changes nothing.
void ExpectNoVideo(GameHarness::Host host, const std::string& settings) {
    GameHarness game(270, 480, host);
    testing_support::TempFolder::Write(game.dataFolder() / "remote_settings.json", settings);
    StartTodaysPuzzle(game);
    UseUpTheHints(game);
    const int placed = PlacedPieces(game);
    game.Seconds(1.2f);  // longer than a video takes to load by default
    game.Tap(kHint);
    game.Seconds(0.5f);
    EXPECT_EQ(game.Find(kCard), nullptr);
    EXPECT_TRUE(game.IsShown(std::string(kHint) + "/HintAd"));
    EXPECT_EQ(PlacedPieces(game), placed);
}

// (A failing load is the host's business: see DesktopAdBridgeTest.)
TEST(HintVideoRoadTest, AVideoThatNeverLoadsOffersNothing) {
    ExpectNoVideo(GameHarness::Host::Desktop, R"({"desktop_video": {"load": "never"}})");
}

TEST(HintVideoRoadTest, WithoutAHostThereIsNoVideo) {
    ExpectNoVideo(GameHarness::Host::None, "{}");
}

}  // namespace
}  // namespace e2e
