// The advert bridge against the recording host: calls by view id, callbacks by name through the
// host callback queue, the hint placement's event lists, and game time and music around a video.
#include "platform/AndroidAdBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Reg.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "platform/AdViewIDConstants.h"
#include "platform/AppInterstialAd.h"
#include "platform/AppRewardAd.h"
#include "platform/HostCallbackQueue.h"
#include "platform/InterstialAdHelper.h"
#include "services/AudioServicesFixture.h"
#include "storage/CGamePrefs.h"
#include "support/RecordingHost.h"

namespace {

using jigsaw::AndroidAdBridge;
using jigsaw::AppRewardAd;
using testing_support::HostCall;
using testing_support::RecordingHost;

// AdCalls compares class names with this text, so calls to the host's other classes stay out of
// the counts below.
const std::string kAdClass = "com.quorvane.app.adbridge.ZelkorAdBridge";

class AndroidAdBridgeTest : public services_test::AudioServicesFixture {
protected:
    // The recording host goes in before the platform API initialises, so that initialisation
    // already finds it. The queue is emptied first, or callbacks left by an earlier test could run
    // in this one.
    void SetUp() override {
        AudioServicesFixture::SetUp();
        jigsaw::HostCallbackQueue::Instance().Clear();
        host = RecordingHost::Install();
        Core::Reg::PlatformAPI().Initialize();
        // The listener holds this fixture and writes to its log, so TearDown must remove it before
        // the fixture goes away.
        engine::Debug::SetListener([this](std::string_view line) { log.emplace_back(line); });
    }
    // Undoes SetUp and initialises the platform API once more, now with no host, so that the next
    // test doesn't start with this recording host as the active one.
    void TearDown() override {
        engine::Debug::SetListener({});
        AudioServicesFixture::TearDown();
        jigsaw::HostCallbackQueue::Instance().Clear();
        jigsaw::ActiveHost::UseNoHost();
        Core::Reg::PlatformAPI().Initialize();
    }

    // The scene object has to carry kObjectName, because HostSays addresses its callbacks to that
    // name.
    AndroidAdBridge* MakeBridge() {
        return engine::GameObject::Create(AndroidAdBridge::kObjectName)->AddComponent<AndroidAdBridge>();
    }
    /// The host calls `method` of the bridge's scene object; it arrives between frames.
    static void HostSays(const std::string& method, const std::string& argument = "1") {
        // Delivering and draining in one step lets a test check the effect of a callback on its
        // very next line.
        RecordingHost::Deliver(AndroidAdBridge::kObjectName, method, argument);
        jigsaw::HostCallbackQueue::Instance().Drain();
    }
    // Keeps the order in which the calls were made, so a test can compare the result with a whole
    // expected sequence.
    std::vector<HostCall> AdCalls() const {
        std::vector<HostCall> found;
        for (const auto& call : host->calls())
            if (call.className == kAdClass) found.push_back(call);
        return found;
    }

    // Held here as well as by the active host, so a test can still read the recorded calls after
    // UseNoHost has replaced it.
    std::shared_ptr<RecordingHost> host;
    std::vector<std::string> log;
};

TEST_F(AndroidAdBridgeTest, CallsTheHostWithTheViewIdAndReadsItsFlags) {
    // Runs each of the four queries against five host answers. Both "true" and "True" count as
    // yes, while "false", an unknown word and no answer at all count as no.
    AndroidAdBridge* bridge = MakeBridge();
    struct Case {
        const char* method;
        std::function<bool(AndroidAdBridge&)> ask;
    };
    const Case cases[] = {
        {"isAdLoaded", [](AndroidAdBridge& b) { return b.IsAdLoaded(7); }},
        {"isAdLoadedWhenShow", [](AndroidAdBridge& b) { return b.IsAdLoadedWhenShow(7); }},
        {"isShowLoading", [](AndroidAdBridge& b) { return b.IsShowLoading(7); }},
        {"isLoadAdOnVideoClose", [](AndroidAdBridge& b) { return b.IsLoadAdOnVideoClose(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        struct Answer {
            std::optional<std::string> text;
            bool result;
        };
        for (const Answer& a : {Answer{"true", true}, Answer{"True", true}, Answer{"false", false},
                                Answer{"maybe", false}, Answer{std::nullopt, false}}) {
            host->Answer(kAdClass, c.method, a.text);
            // Without this the single-call check below would also count the calls of the earlier
            // answers.
            host->ClearCalls();
            EXPECT_EQ(c.ask(*bridge), a.result) << a.text.value_or("(no answer)");
            ASSERT_EQ(AdCalls().size(), 1u);
            // The id is spelled as std::int32_t because host arguments carry their type, and the
            // recorded call has to match in type as well as in value.
            EXPECT_EQ(AdCalls()[0], (HostCall{kAdClass, c.method, {std::int32_t{7}}}));
        }
    }
    // LoadAd and ShowAd return nothing, so the recorded sequence is their only evidence. View ids
    // 1 and 2 differ so that swapped calls would show.
    host->ClearCalls();
    bridge->LoadAd(1);
    bridge->ShowAd(2);
    host->Answer(kAdClass, "getTransferFlowAds", "flow");
    EXPECT_EQ(bridge->GetTransferFlowAds(), "flow");
    const std::vector<HostCall> expected = {{kAdClass, "loadAd", {std::int32_t{1}}},
                                            {kAdClass, "showAd", {std::int32_t{2}}},
                                            {kAdClass, "getTransferFlowAds", {}}};
    EXPECT_EQ(AdCalls(), expected);
}

TEST_F(AndroidAdBridgeTest, WithoutAHostNothingIsCalledAndEveryQueryAnswersNo) {
    // SetUp has installed the recording host already, so it is replaced before the bridge is made.
    // The bridge then has no host class, and its queries fall back to false or to no value.
    jigsaw::ActiveHost::UseNoHost();
    AndroidAdBridge* bridge = MakeBridge();
    EXPECT_EQ(bridge->adBridgeClass, nullptr);
    bridge->LoadAd(1);
    bridge->ShowAd(1);
    EXPECT_FALSE(bridge->IsAdLoaded(1));
    EXPECT_FALSE(bridge->IsAdLoadedWhenShow(1));
    EXPECT_FALSE(bridge->IsShowLoading(1));
    EXPECT_FALSE(bridge->IsLoadAdOnVideoClose(1));
    EXPECT_EQ(bridge->GetTransferFlowAds(), std::nullopt);
    // The hint placement is made even without a host, so game code can ask it and simply gets no
    // for an answer.
    ASSERT_TRUE(AppRewardAd::Hint);
    EXPECT_FALSE(AppRewardAd::Hint->IsLoadedWhenShow());
    // The fixture's pointer still refers to the replaced recording host. All of its calls are
    // checked here, not just those to the advert class.
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(AndroidAdBridgeTest, EachCallbackRunsOnlyTheActionOfItsKindAndViewId) {
    // The seven register methods share one signature, so a single member pointer type can hold
    // them all and the table can pair each one with its callback name.
    AndroidAdBridge* bridge = MakeBridge();
    using Register = void (AndroidAdBridge::*)(std::int32_t, AndroidAdBridge::Action);
    // The strings go to the host delivery exactly as written, including onBannerImpression with
    // its small first letter.
    const std::pair<const char*, Register> kinds[] = {
        {"OnAdLoaded", &AndroidAdBridge::RegisterAdLoaded},
        {"OnAdRewarded", &AndroidAdBridge::RegisterAdRewarded},
        {"OnAdClicked", &AndroidAdBridge::RegisterAdClicked},
        {"OnAdClosed", &AndroidAdBridge::RegisterAdClosed},
        {"OnAdFailure", &AndroidAdBridge::RegisterAdFailure},
        {"OnBannerLoaded", &AndroidAdBridge::RegisterBannerLoaded},
        {"onBannerImpression", &AndroidAdBridge::RegisterBannerImpression},
    };
    std::vector<std::string> ran;
    // All seven actions are registered for view 5 before the first callback. Each lambda owns a
    // copy of its name, since it outlives the loop variable.
    for (const auto& [callback, reg] : kinds) {
        (bridge->*reg)(5, [&ran, name = std::string(callback)] { ran.push_back(name); });
    }
    for (const auto& [callback, reg] : kinds) {
        SCOPED_TRACE(callback);
        // Starting from an empty list, the comparison with exactly one name also proves that the
        // other six actions for view 5 stayed quiet.
        ran.clear();
        HostSays(callback, "2");  // nothing registered for view 2
        EXPECT_TRUE(ran.empty());
        HostSays(callback, "5");
        EXPECT_EQ(ran, std::vector<std::string>{callback});
    }
}

TEST_F(AndroidAdBridgeTest, AViewIdThatIsNoNumberRunsNothingAndIsLogged) {
    AndroidAdBridge* bridge = MakeBridge();
    int ran = 0;
    bridge->RegisterAdRewarded(1, [&ran] { ++ran; });
    // The whole text must be a number that fits the id type. This rules out words, empty text, a
    // fraction, a leading blank and trailing letters, and also 99999999999, which is beyond the
    // 32-bit limit of 2147483647.
    for (const char* bad : {"one", "", "1.0", " 1", "1x", "99999999999"}) {
        SCOPED_TRACE(bad);
        // The log is emptied for each text, so the line found below must come from this callback.
        log.clear();
        HostSays("OnAdRewarded", bad);
        EXPECT_EQ(ran, 0);
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().find("OnAdRewarded"), std::string::npos) << log.back();
        // Called directly, the method throws, even for the number that is too large. Through the
        // queue the same error ends as a log line naming the callback, and HostSays returns
        // normally.
        EXPECT_THROW(bridge->OnAdRewarded(bad), std::invalid_argument);
    }
    // The action registered before the bad texts is still in place and runs once.
    HostSays("OnAdRewarded", "1");
    EXPECT_EQ(ran, 1) << "the queue goes on after a bad callback";
}

TEST_F(AndroidAdBridgeTest, ASecondRegistrationReplacesTheFirst) {
    AndroidAdBridge* bridge = MakeBridge();
    std::vector<std::string> ran;
    // There is one action for each kind and view id, so registering again for view 1 drops the
    // first action instead of running both.
    bridge->RegisterAdClosed(1, [&ran] { ran.push_back("first"); });
    bridge->RegisterAdClosed(1, [&ran] { ran.push_back("second"); });
    HostSays("OnAdClosed");
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(AndroidAdBridgeTest, TheHintPlacementRaisesItsListsForViewOne) {
    // Making the bridge is what fills AppRewardAd::Hint, so this has to come before the placement
    // is used.
    MakeBridge();
    ASSERT_TRUE(AppRewardAd::Hint);
    AppRewardAd& hint = *AppRewardAd::Hint;
    EXPECT_EQ(hint.ViewId, jigsaw::AdViewIDConstants::Hint);
    // One shared list for all five events shows their order as well as whether they were raised.
    std::vector<std::string> raised;
    hint.OnVideoLoaded.Add([&raised] { raised.push_back("loaded"); });
    hint.OnVideoRewarded.Add([&raised] { raised.push_back("rewarded"); });
    hint.OnVideoClicked.Add([&raised] { raised.push_back("clicked"); });
    hint.OnVideoClosed.Add([&raised] { raised.push_back("closed"); });
    hint.OnVideoFailure.Add([&raised] { raised.push_back("failure"); });
    for (const char* callback : {"OnAdLoaded", "OnAdRewarded", "OnAdClicked", "OnAdClosed", "OnAdFailure"}) {
        HostSays(callback, "2");  // the completion-page placement has no listener
    }
    EXPECT_TRUE(raised.empty());
    for (const char* callback : {"OnAdLoaded", "OnAdRewarded", "OnAdClicked", "OnAdClosed", "OnAdFailure"}) {
        HostSays(callback, "1");
    }
    // The names appear in the order of the callbacks above, once each, so no callback raised the
    // event of another.
    EXPECT_EQ(raised, (std::vector<std::string>{"loaded", "rewarded", "clicked", "closed", "failure"}));

    host->ClearCalls();
    hint.LoadAd();
    hint.ShowAd();
    // Only isAdLoaded gets an answer. IsLoaded is then true while IsLoadedWhenShow stays false,
    // which shows that the placement keeps the two questions apart.
    host->Answer(kAdClass, "isAdLoaded", "true");
    EXPECT_TRUE(hint.IsLoaded());
    EXPECT_FALSE(hint.IsLoadedWhenShow());
    const std::vector<std::string> methods = {"loadAd", "showAd", "isAdLoaded", "isAdLoadedWhenShow"};
    // Asserted before the loop, because the loop indexes the recorded calls and would read past
    // the end of a shorter list.
    ASSERT_EQ(AdCalls().size(), methods.size());
    for (size_t i = 0; i < methods.size(); ++i) {
        EXPECT_EQ(AdCalls()[i], (HostCall{kAdClass, methods[i], {std::int32_t{1}}}));
    }
}

TEST_F(AndroidAdBridgeTest, AClosedHintVideoIsReloadedWhenTheHostSaysSo) {
    MakeBridge();
    struct Case {
        std::optional<std::string> answer;
        size_t loads;
    };
    // Only a clear "true" leads to a reload. "false" and a missing answer both leave the placement
    // without a new loadAd call.
    for (const Case& c : {Case{"true", 1}, Case{"false", 0}, Case{std::nullopt, 0}}) {
        SCOPED_TRACE(c.answer.value_or("(no answer)"));
        host->Answer(kAdClass, "isLoadAdOnVideoClose", c.answer);
        // Each round closes the video again on the same bridge, so earlier loads have to be
        // forgotten before counting.
        host->ClearCalls();
        HostSays("OnAdClosed", "1");
        const auto loads = host->CallsOf("loadAd");
        ASSERT_EQ(loads.size(), c.loads);
        if (c.loads > 0) {
            EXPECT_EQ(loads[0].args, jigsaw::HostArgs{std::int32_t{1}});
        }
        // Asked with the placement's own view id.
        EXPECT_EQ(host->CallsOf("isLoadAdOnVideoClose").at(0).args, jigsaw::HostArgs{std::int32_t{1}});
    }
}

TEST_F(AndroidAdBridgeTest, AVideoStopsGameTimeAndMusicUntilItCloses) {
    // The first switch is for music. It has to be on before the controller is made, as the test
    // needs music already playing when the video starts.
    SetSwitches(true, true);
    MakeController(GameSounds(), bkg);
    MakeBridge();
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(music->isPlaying());

    // The two video callbacks carry no view id, so their argument is empty, unlike the callbacks
    // for a single placement.
    HostSays("OnVideoShown", "");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(music->isPlaying());
    // Read while the music is held, to be compared with the position after the video. Music
    // started again from the beginning would not match it.
    const float heldAt = music->time();

    HostSays("OnVideoClosed", "");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), heldAt) << "the music goes on where it was held";

    // With music switched off it stays quiet after the video; time runs again all the same.
    SetSwitches(false, true);
    HostSays("OnVideoShown", "");
    HostSays("OnVideoClosed", "");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AndroidAdBridgeTest, TheKeywordIsStoredAndSettingsAreRefreshedOnRequest) {
    MakeBridge();
    // The keyword is free text, handed on as it stands and stored under kKeywordKey.
    HostSays("OnKeywordCallback", "spring_sale");
    ForgetStores();  // what the next start finds on disk
    EXPECT_EQ(jigsaw::CGamePrefs::GetString(AndroidAdBridge::kKeywordKey), "spring_sale");

    host->ClearCalls();
    // OnReUpdate makes the bridge ask for the settings with "True", the refresh flag passed as
    // text. The readers in ConfigController ask with "False".
    HostSays("OnReUpdate", "");
    const auto asked = host->CallsOf("getConfigString");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, jigsaw::HostArgs{std::string("True")});
}

TEST_F(AndroidAdBridgeTest, ALaterBridgeTakesOverAndTheInterstitialsGoThroughIt) {
    MakeBridge();
    // This copy keeps the first placement alive after its bridge is gone, so its counter can show
    // whether a later callback still reaches it.
    std::shared_ptr<AppRewardAd> first = AppRewardAd::Hint;
    int firstClosed = 0;
    first->OnVideoClosed.Add([&firstClosed] { ++firstClosed; });
    engine::GameObject::Destroy(AndroidAdBridge::Instance()->gameObject());
    // Destroy only marks the object. The bridge and its placement go when the queue is processed,
    // so the checks below have to follow this line.
    engine::Lifecycle::ProcessDestroyQueue();
    EXPECT_EQ(AppRewardAd::Hint, nullptr) << "the placement goes with its bridge";
    // With no bridge in the scene the callback finds no receiver, and the old placement's counter
    // stays at zero.
    HostSays("OnAdClosed");
    EXPECT_EQ(firstClosed, 0);

    AndroidAdBridge* second = MakeBridge();
    EXPECT_EQ(AndroidAdBridge::Instance(), second);
    ASSERT_TRUE(AppRewardAd::Hint);
    // The first placement is still held, so its address can't have been reused, and a different
    // pointer means a new object.
    EXPECT_NE(AppRewardAd::Hint, first);
    HostSays("OnAdClosed");
    EXPECT_EQ(firstClosed, 0);

    host->ClearCalls();
    host->Answer(kAdClass, "isShowLoading", "true");
    // The interstitial functions take no bridge and have to reach the current one by themselves.
    // Their calls arriving at the host shows that they use the second bridge.
    jigsaw::AppInterstialAd::LoadAd(3);
    jigsaw::AppInterstialAd::ShowAd(3);
    EXPECT_FALSE(jigsaw::AppInterstialAd::isAdLoaded(3));
    EXPECT_FALSE(jigsaw::AppInterstialAd::IsAdLoadedWhenShow(3));
    EXPECT_TRUE(jigsaw::AppInterstialAd::IsShowLoading(3));
    const std::vector<std::string> methods = {"loadAd", "showAd", "isAdLoaded", "isAdLoadedWhenShow",
                                              "isShowLoading"};
    ASSERT_EQ(AdCalls().size(), methods.size());
    for (size_t i = 0; i < methods.size(); ++i) EXPECT_EQ(AdCalls()[i].method, methods[i]);
    // The helper returns false and adds no host call, so the count stays at the five made above.
    EXPECT_FALSE(jigsaw::InterstialAdHelper::ShowAd(second));
    EXPECT_EQ(AdCalls().size(), methods.size()) << "the helper shows nothing";
}

}  // namespace
