/*
 * Drives the game's AndroidAPI against a real DesktopHost and checks what reaches the data folder,
 * the link opener and the callback queue. Start installs a host and initialises the API, which
 * then passes each call on to it. Reports, settings and the notification switch are files in the
 * folder, so a test can write them beforehand, read them afterwards, or start a second host on the
 * same folder as a new run. Server time is the one answer here that comes back through the queue
 * and needs a drain.
 */
#include "platform/desktop/DesktopHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "core/Reg.h"
#include "core/TimeUtil.h"
#include "engine/core/UrlOpener.h"
#include "engine/storage/DataPath.h"
#include "platform/ActiveHost.h"
#include "platform/AndroidAPI.h"
#include "platform/HostCallbackQueue.h"
#include "support/BadFiles.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::AndroidAPI;
using testing_support::TempFolder;

// The game's host interface running against the desktop host, in a fresh data folder.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before Start, so the host never works on the data folder of a real
        // installation.
        engine::DataPath::Set(folder.path());
        // Notes each link instead of opening it, and returns true as though it had been opened.
        engine::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        jigsaw::HostCallbackQueue::Instance().Clear();
        Start();
    }
    // Puts the desktop host with its own settings back. The link handler holds this fixture, so it
    // has to be removed here as well.
    void TearDown() override {
        jigsaw::ActiveHost::UseDesktopHost();
        jigsaw::HostCallbackQueue::Instance().Clear();
        engine::UrlOpener::SetHandler(nullptr);
        engine::DataPath::Set({});
    }
    // Replaces the host and initialises the API again, so nothing held in the old host's memory
    // survives. Called a second time in a test, it acts as a restart on the same data folder.
    void Start(jigsaw::DesktopHostSettings settings = {}) {
        jigsaw::ActiveHost::Set(std::make_shared<jigsaw::DesktopHost>(std::move(settings)));
        api.Initialize();
    }
    void WriteSettings(const std::string& text) { TempFolder::Write(folder / "remote_settings.json", text); }

    TempFolder folder;
    AndroidAPI api;
    std::vector<std::string> opened;
};

TEST_F(DesktopHostTest, AnswersEveryHostClassTheGameLooksFor) {
    jigsaw::DesktopHost host;
    // The game knows its host classes by short names. GetJavaClassName gives the full name that
    // FindClass expects, and the short name alone finds nothing.
    for (auto name : AndroidAPI::kHostClassNames) {
        EXPECT_NE(host.FindClass(Core::Reg::GetJavaClassName(name)), nullptr) << name;
    }
    EXPECT_EQ(host.FindClass("com.quorvane.app.NoSuchClass"), nullptr);
    EXPECT_EQ(host.FindClass("ZelkorPlayerActivity"), nullptr);  // names are full names
}

TEST_F(DesktopHostTest, ReportsAreAppendedAsJsonLines) {
    api.ReportRealTimeEvent("level_enter", "3_12_8_True", "");
    api.ReportEvent("rate", "star", "5");
    api.ReportEventWithValue("coins", "spend", "hint", 30);
    std::istringstream lines(TempFolder::Read(folder / "analytics.jsonl"));
    std::vector<nlohmann::json> entries;
    // Each line has to parse by itself. A report spread over several lines, or one array around
    // them all, would throw here.
    for (std::string line; std::getline(lines, line);) entries.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["class"], "analytics.AnalyticsHelper");
    EXPECT_EQ(entries[0]["method"], "sendRealTimeEvents");
    EXPECT_EQ(entries[0]["args"], nlohmann::json::array({"level_enter", "3_12_8_True", ""}));
    EXPECT_TRUE(entries[0]["time"].is_number_integer());
    EXPECT_EQ(entries[1]["method"], "sendEvents");
    // The value 30 stays a number in the file, while the text arguments stay text, as the "5" of
    // the report before it does.
    EXPECT_EQ(entries[2]["args"], nlohmann::json::array({"coins", "spend", "hint", 30}));
}

TEST_F(DesktopHostTest, RemoteSettingsComeFromTheOptionalFile) {
    // A missing file means no settings at all, which is kept apart from an empty object.
    EXPECT_EQ(api.GetConfigString(false), std::nullopt);  // no file
    // The file is written after the host has started and is still picked up. The answer comes back
    // without blanks and with its keys sorted, so "welcome" ends up last.
    WriteSettings(R"({ "interstial": {"interval": 45}, "is_debug_mode": 1, "welcome": "hi",
                       "test_groups": {"hints": "B"} })");
    EXPECT_EQ(
        api.GetConfigString(true),
        R"({"interstial":{"interval":45},"is_debug_mode":1,"test_groups":{"hints":"B"},"welcome":"hi"})");
    EXPECT_EQ(api.GetRemoteString("welcome"), "hi");
    EXPECT_EQ(api.GetRemoteString("interstial"), std::nullopt);  // not a single value
    EXPECT_EQ(api.GetRemoteInt("is_debug_mode", 0), 1);
    // A text that is no number gives the caller's default, here 7, while the number 1 reads as
    // true for the flag below.
    EXPECT_EQ(api.GetRemoteInt("welcome", 7), 7);
    EXPECT_EQ(api.GetRemoteBool("is_debug_mode", false), true);
    EXPECT_EQ(api.GetRemoteBool("missing", true), true);
    EXPECT_EQ(api.GetTestGroup("hints"), "B");
    EXPECT_EQ(api.GetTestGroup("tray"), std::nullopt);
    EXPECT_EQ(api.GetTestGroups(), R"({"hints":"B"})");
}

TEST_F(DesktopHostTest, ADamagedSettingsFileAnswersTheDefaults) {
    // Damages a valid settings file in several ways. Each one has to read like a missing file, so
    // the callers get no value or the default they passed.
    for (const auto& bad :
         testing_support::BadFilesLike(R"({"interstial":{"interval":45},"welcome":"hi"})")) {
        if (bad.name == "ObjectOfOtherShape") continue;  // still an object: see the test below
        WriteSettings(bad.bytes);
        EXPECT_EQ(api.GetConfigString(false), std::nullopt) << bad.name;
        EXPECT_EQ(api.GetRemoteString("welcome"), std::nullopt) << bad.name;
        // 60 is the default given in the call, so it shows that the damaged file added nothing.
        EXPECT_EQ(api.GetRemoteInt("interstial", 60), 60) << bad.name;
        EXPECT_EQ(api.GetTestGroups(), std::nullopt) << bad.name;
    }
    // An empty file is no valid JSON either and counts as no settings.
    WriteSettings("");
    EXPECT_EQ(api.GetConfigString(false), std::nullopt);
}

TEST_F(DesktopHostTest, SettingsOfAForeignShapeAreHandedOnAndUnknownKeysAnswerNothing) {
    // Which keys matter is the game's business; the host passes any object on unchanged.
    WriteSettings(R"({"levelList":"not a list","int":[1]})");
    EXPECT_EQ(api.GetConfigString(false), R"({"int":[1],"levelList":"not a list"})");
    EXPECT_EQ(api.GetRemoteString("welcome"), std::nullopt);
    EXPECT_EQ(api.GetRemoteInt("int", 60), 60);  // a list is no integer
    EXPECT_EQ(api.GetTestGroups(), std::nullopt);
}

TEST_F(DesktopHostTest, EudDecodesTheBase64ItIsGiven) {
    // The game side encodes the text as Base64; the desktop host hands back the text itself.
    const std::string texts[] = {R"({"code":0,"data":{"ts":"1700000000"}})", "", "Grüße, 世界"};
    // A round trip: the API encodes and the host decodes, so the same text must come back. The
    // last sample has letters of several bytes each, which a step working on single characters
    // could break.
    for (const auto& text : texts) EXPECT_EQ(api.eud(text), text) << text;

    jigsaw::DesktopHost host;
    auto activity = host.FindClass(Core::Reg::GetJavaClassName("ZelkorPlayerActivity"));
    struct Case {
        const char* argument;
        std::optional<std::string> answer;
    };
    // Calls the host directly to give it text that the API would not produce. Blanks and "!" are
    // outside the Base64 alphabet, "abc" is no full group of four, and "ab=c" has its padding in
    // the middle. Each gives no answer, while empty input is valid and decodes to empty text.
    const Case cases[] = {
        {"eyJ0cyI6MX0=", R"({"ts":1})"},
        {"not base64!", std::nullopt},
        {"abc", std::nullopt},
        {"ab=c", std::nullopt},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(activity->CallStatic("EUD", {c.argument}), c.answer) << c.argument;
    // A missing argument is treated like an empty one.
    EXPECT_EQ(activity->CallStatic("EUD", {}), "");
}

TEST_F(DesktopHostTest, ServerTimeArrivesAsACallbackBetweenFrames) {
    std::vector<std::string> received;
    jigsaw::HostCallbackQueue::Instance().Register(
        "SyncData", "OnTimestampSynced", [&](const std::string& time) { received.push_back(time); });
    // Taken before the request, and compared with a second reading afterwards. The time sent must
    // lie between the two, so the check holds even when the second changes on the way.
    std::int64_t before = Foundation::TimeUtil::GetCurrentUnixTimeStamp();
    api.SyncTime();
    // SyncTime only puts the answer in the queue. The receiver must not run inside the call, but
    // at the next drain.
    EXPECT_TRUE(received.empty());
    jigsaw::HostCallbackQueue::Instance().Drain();
    ASSERT_EQ(received.size(), 1u);
    std::int64_t time = std::stoll(received[0]);
    EXPECT_GE(time, before);
    EXPECT_LE(time, Foundation::TimeUtil::GetCurrentUnixTimeStamp());
}

TEST_F(DesktopHostTest, ShareFeedbackAndRatingOpenTheirLinks) {
    jigsaw::DesktopHostSettings settings;
    settings.shareUrl = "https://share.example.test/";
    settings.feedbackUrl = "mailto:help@example.test";
    settings.rateUrl = "https://store.example.test/app";
    settings.faqUrl = "";
    // SetUp has started a host with default settings already, so this second start is needed for
    // the links above to count.
    Start(settings);
    api.ShareGame();
    api.ContactUs();
    api.RateUs();
    api.ShowFAQ();  // no link: nothing opens
    EXPECT_EQ(opened, (std::vector<std::string>{"https://share.example.test/", "mailto:help@example.test",
                                                "https://store.example.test/app"}));
}

TEST_F(DesktopHostTest, TheDefaultLinksCanBeOpened) {
    jigsaw::DesktopHostSettings defaults;
    // The FAQ link is left out, as a host may have none. The other three must be of a kind the
    // opener accepts.
    for (const auto& url : {defaults.shareUrl, defaults.feedbackUrl, defaults.rateUrl}) {
        EXPECT_TRUE(engine::UrlOpener::IsOpenable(url)) << url;
    }
}

TEST_F(DesktopHostTest, TheNotificationSwitchIsRemembered) {
    // With nothing stored yet, notifications are on.
    EXPECT_TRUE(api.IsNotificationOn());
    api.SetIsNotificationOn(false);
    // The new host has only the data folder to go by, so the switch must have been written there
    // when it was set.
    Start();  // a new run of the game
    EXPECT_FALSE(api.IsNotificationOn());
    api.SetIsNotificationOn(true);
    Start();
    EXPECT_TRUE(api.IsNotificationOn());
    // Content that can't be read counts as on, the same as having no file.
    TempFolder::Write(folder / "notifications_on", "garbage");
    EXPECT_TRUE(api.IsNotificationOn());
}

TEST_F(DesktopHostTest, TheHeaderNamesTheApplication) {
    std::optional<std::string> header = api.GetHttpHeader();
    // Asserted before the value is used, since reading an empty optional in the next line would be
    // undefined behaviour.
    ASSERT_TRUE(header);
    nlohmann::json info = nlohmann::json::parse(*header);
    // The id is sent as text, so a JSON number 232 would not match.
    EXPECT_EQ(info["app_id"], "232");
    EXPECT_EQ(info["package"], "com.quorvane.app");
}

TEST_F(DesktopHostTest, NoAdvertIsReadyBeforeOneIsAskedFor) {
    // A host of its own, on which no loadAd was ever called. The readiness questions get a plain
    // "false", while getTransferFlowAds has no answer at all.
    jigsaw::DesktopHost host;
    auto bridge = host.FindClass("com.quorvane.app.adbridge.ZelkorAdBridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->CallStatic("isAdLoaded", {std::int32_t{1}}), "false");
    EXPECT_EQ(bridge->CallStatic("isAdLoadedWhenShow", {std::int32_t{1}}), "false");
    EXPECT_EQ(bridge->CallStatic("getTransferFlowAds", {}), std::nullopt);
}

}  // namespace
