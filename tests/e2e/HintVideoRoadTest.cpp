// The hint video as a player meets it: once the hints are used up the hint button offers a video,
// the host plays it, and closing it earns one hint, which the next tap spends on a piece.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "support/RecordingHost.h"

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
        game.Seconds(0.6f);
    }
}

TEST(HintVideoRoadTest, AVideoFromTheHostPaysForOneHint) {
    GameHarness game(540, 960);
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

}  // namespace
}  // namespace e2e
