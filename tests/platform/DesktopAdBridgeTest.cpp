// The desktop host's own rewarded video: when it loads (or fails, or never does) as its settings
// say, and which callbacks it sends, in which order, while its card is watched or skipped.
#include "platform/desktop/DesktopAdBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ads/DesktopVideoCardTemplate.h"
#include "engine/app/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "platform/HostCallbackQueue.h"
#include "platform/desktop/DesktopVideoCard.h"
#include "support/DataFolderFixture.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::DesktopAdBridge;
using jigsaw::HostArgs;
using Calls = std::vector<std::string>;

// One frame at 60 frames a second. Seconds converts its time into a number of these steps.
constexpr float kStep = 1.0f / 60.0f;
// The argument list of a call for view id 1. Callbacks for that view come back with "1" as their
// text.
const HostArgs kHint = {std::int32_t{1}};

class DesktopAdBridgeTest : public testing_support::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        engine::Time::Reset(kStep);
        jigsaw::HostCallbackQueue::Instance().Clear();
        // Stands in for the game's bridge by registering under the object name that the desktop
        // bridge is given below. A callback with an argument is noted as "OnAdLoaded 1", one
        // without as its bare name.
        for (const char* method :
             {"OnAdLoaded", "OnAdFailure", "OnAdRewarded", "OnAdClosed", "OnVideoShown", "OnVideoClosed"}) {
            jigsaw::HostCallbackQueue::Instance().Register(
                "AndroidAdBridge", method, [this, method](const std::string& argument) {
                    heard.push_back(argument.empty() ? method : std::string(method) + " " + argument);
                });
        }
        // Showing a video creates its card from this template, and one test below takes it away
        // again.
        jigsaw::content::DesktopVideoCardTemplate::Register();
    }
    void TearDown() override {
        // Cards still on screen go first, while the services they use are running. The queue is
        // cleared afterwards because its callbacks hold this fixture.
        engine::SceneManager::UnloadAll();
        engine::Lifecycle::ProcessDestroyQueue();
        jigsaw::HostCallbackQueue::Instance().Clear();
        engine::Time::Reset(kStep);
        DataFolderFixture::TearDown();
    }

    // Takes the text for the "desktop_video" member only. Text that isn't JSON therefore spoils
    // the whole file, which one case below relies on.
    void Settings(const std::string& desktopVideo) {
        testing_support::TempFolder::Write(folder / "remote_settings.json",
                                           R"({"desktop_video": )" + desktopVideo + "}");
    }
    /// Frames as the loop runs them: the host's tick, the card's update, the queue's delivery.
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame count, so 1.9 seconds become 114 frames even
        // if the float division falls a little short.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            engine::Time::BeginFrame();
            engine::Application::onFrameStart().Invoke();
            engine::Lifecycle::RunStarts();
            engine::Lifecycle::RunUpdates();
            engine::Lifecycle::ProcessDestroyQueue();
        }
        // Callbacks are delivered once, after the last frame. A test thus sees their order, but
        // not the frame in which each was sent.
        jigsaw::HostCallbackQueue::Instance().Drain();
    }
    std::string Ask(const char* method) { return bridge.CallStatic(method, kHint).value_or("(none)"); }

    DesktopAdBridge bridge{"AndroidAdBridge"};
    Calls heard;
};

TEST_F(DesktopAdBridgeTest, AVideoLoadsFailsOrNeverArrivesAsTheSettingsSay) {
    struct Case {
        const char* settings;
        float waitBefore;  // still loading then
        Calls heard;       // after a little longer
        const char* loadedAfter;
    };
    // The waits lie on either side of the load time. With the default of 1 second nothing has come
    // at 0.9, and the callback is there at 1.2. An unknown "load" word and a negative time fall
    // back to those defaults too.
    const Case cases[] = {
        {R"({"load_seconds": 2})", 1.9f, {"OnAdLoaded 1"}, "true"},
        {R"({"load": "fail", "load_seconds": 0.5})", 0.4f, {"OnAdFailure 1"}, "false"},
        {R"({"load": "never", "load_seconds": 0.5})", 0.4f, {}, "false"},
        {R"(not json at all)", 0.9f, {"OnAdLoaded 1"}, "true"},  // the defaults: 1 s, loads
        {R"({"load": "sometimes", "load_seconds": -4})", 0.9f, {"OnAdLoaded 1"}, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Settings(c.settings);
        // A new bridge for every case, so no loaded or pending video is carried over from the
        // settings before.
        DesktopAdBridge host("AndroidAdBridge");
        heard.clear();
        host.CallStatic("loadAd", kHint);
        Seconds(c.waitBefore);
        EXPECT_TRUE(heard.empty());
        // While the wait lasts, a load that will fail or never arrive looks the same from outside
        // as one that will succeed.
        EXPECT_EQ(host.CallStatic("isShowLoading", kHint), "true");
        EXPECT_EQ(host.CallStatic("isAdLoadedWhenShow", kHint), "false");
        Seconds(0.3f);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(host.CallStatic("isAdLoadedWhenShow", kHint), c.loadedAfter);
        EXPECT_EQ(host.CallStatic("isAdLoaded", kHint), c.loadedAfter);
    }
}

TEST_F(DesktopAdBridgeTest, AWatchedVideoIsRewardedBeforeItCloses) {
    // With no load time a few frames are enough for the video to be ready, so the test spends its
    // time on the card itself.
    Settings(R"({"seconds": 3, "load_seconds": 0})");
    bridge.CallStatic("showAd", kHint);
    EXPECT_EQ(bridge.ShowingCard(), nullptr) << "nothing to show before it loaded";
    bridge.CallStatic("loadAd", kHint);
    Seconds(0.1f);
    ASSERT_EQ(Ask("isAdLoadedWhenShow"), "true");
    heard.clear();
    bridge.CallStatic("showAd", kHint);
    jigsaw::DesktopVideoCard* card = bridge.ShowingCard();
    ASSERT_NE(card, nullptr);
    // Showing uses up the loaded video at once, not when the card closes.
    EXPECT_EQ(Ask("isAdLoadedWhenShow"), "false") << "a video shows once";
    Seconds(2.5f);
    EXPECT_EQ(heard, Calls{"OnVideoShown"});
    // Half a second of the three is left and is shown as 1, so the countdown rounds up.
    EXPECT_EQ(card->SecondsLeft(), 1);
    EXPECT_FALSE(card->closeButton->activeSelf());
    EXPECT_TRUE(card->skipButton->activeSelf());

    // Game time stands still during a video; the countdown runs on all the same.
    engine::Time::SetTimeScale(0);
    // Now 3.1 seconds have been watched in all. The reward is sent when the countdown ends, before
    // the card closes, and the close button takes the place of the skip button.
    Seconds(0.6f);
    EXPECT_EQ(heard, (Calls{"OnVideoShown", "OnAdRewarded 1"}));
    EXPECT_TRUE(card->closeButton->activeSelf());
    EXPECT_FALSE(card->skipButton->activeSelf());
    EXPECT_EQ(card->countdown->activeSelf(), false);
    card->Close();
    // Close only queues its callbacks, so some frames and a drain have to follow before they are
    // heard.
    Seconds(0.1f);
    EXPECT_EQ(heard, (Calls{"OnVideoShown", "OnAdRewarded 1", "OnAdClosed 1", "OnVideoClosed"}));
    EXPECT_EQ(bridge.ShowingCard(), nullptr);
    EXPECT_EQ(Ask("isAdLoaded"), "false") << "a new video must be asked for";
}

TEST_F(DesktopAdBridgeTest, ASkippedVideoClosesWithoutReward) {
    Settings(R"({"seconds": 3, "load_seconds": 0})");
    bridge.CallStatic("loadAd", kHint);
    Seconds(0.1f);
    heard.clear();
    bridge.CallStatic("showAd", kHint);
    Seconds(1);
    ASSERT_NE(bridge.ShowingCard(), nullptr);
    bridge.ShowingCard()->Close();
    // Waits beyond the video's full 3 seconds after the skip, so a countdown still running would
    // have sent its reward by now.
    Seconds(3);
    EXPECT_EQ(heard, (Calls{"OnVideoShown", "OnAdClosed 1", "OnVideoClosed"}));
}

// One bridge answers for three versions of the file, so the setting is read at each question. Only
// a real false turns reloading off. The text "no" is not a flag and leaves the default of true.
TEST_F(DesktopAdBridgeTest, ReloadingOnCloseFollowsTheSettings) {
    for (const auto& [settings, answer] :
         {std::pair{"{}", "true"}, std::pair{R"({"reload_on_close": false})", "false"},
          std::pair{R"({"reload_on_close": "no"})", "true"}}) {
        Settings(settings);
        EXPECT_EQ(Ask("isLoadAdOnVideoClose"), answer) << settings;
    }
}

TEST_F(DesktopAdBridgeTest, WithoutItsCardTheVideoFails) {
    // The video still loads without the template. Only showing it fails, and it then reports
    // OnAdFailure without OnVideoShown, and the loaded video is gone.
    engine::Resources::Unregister(DesktopAdBridge::kCardTemplate);
    Settings(R"({"load_seconds": 0})");
    bridge.CallStatic("loadAd", kHint);
    Seconds(0.1f);
    heard.clear();
    bridge.CallStatic("showAd", kHint);
    Seconds(0.1f);
    EXPECT_EQ(heard, Calls{"OnAdFailure 1"});
    EXPECT_EQ(Ask("isAdLoaded"), "false");
}

}  // namespace
