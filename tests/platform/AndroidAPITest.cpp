/*
 * Checks the layer that passes game operations on to the platform host as calls of a class and a
 * method, and reads the host's text answers back as typed values. One table lists the operations,
 * each with its answer when no host can be reached and the exact call a complete host must
 * receive. Several tests run the whole table under different conditions: no host, a host but no
 * Initialize, and a host after Initialize. The recording host, the log listener and the frame rate
 * are process-wide, so the fixture puts them back after each test.
 */
#include "platform/AndroidAPI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Reg.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "platform/ActiveHost.h"
#include "support/RecordingHost.h"

namespace {

using jigsaw::AndroidAPI;
using jigsaw::HostArgs;
using testing_support::HostCall;
using testing_support::RecordingHost;

// Quotes are put round a real answer, so a host that answered the text none would still differ
// from no answer at all. The overloads for flags and numbers let one table column of text hold the
// expected result whatever type an operation returns.
std::string Shown(const std::optional<std::string>& answer) {
    return answer ? "\"" + *answer + "\"" : "none";
}
std::string Shown(bool flag) {
    return flag ? "true" : "false";
}
std::string Shown(std::int32_t number) {
    return std::to_string(number);
}

// Runs one operation and shows what it answered ("" for operations without an answer).
using Operation = std::function<std::string(AndroidAPI&)>;

// Turns a lambda of any return type into an Operation. The choice has to be made with if
// constexpr: a void result cannot be passed to Shown, and the branch not taken is never
// instantiated.
template <typename Call>
Operation Op(Call call) {
    return [call](AndroidAPI& api) -> std::string {
        if constexpr (std::is_void_v<decltype(call(api))>) {
            call(api);
            return "";
        } else {
            return Shown(call(api));
        }
    };
}

// Completes a relative class name the way the code under test does, so the expected calls follow
// the configured package instead of repeating it in each row.
std::string Full(std::string_view relative) {
    return Core::Reg::GetJavaClassName(relative);
}

// One row of the table. The run member can be called repeatedly and on different API objects,
// since it holds no state of its own.
struct OperationCase {
    const char* name;
    Operation run;
    // In the form Shown gives: "none" for a missing text, the plain value for a flag or number,
    // and "" for operations that return nothing.
    std::string noHostAnswer;
    HostCall call;  // what it asks of a host that has every class
};

// The host classes that the operations call. A host may lack one of them, which is tested below by
// removing the analytics class.
const std::string kActivity = Full("ZelkorPlayerActivity");
const std::string kUtility = Full("util.Utility");
const std::string kAnalytics = Full("analytics.AnalyticsHelper");
const std::string kFirebase = Full("analytics.FirebaseAnalyticsHelper");
const std::string kNotifications = Full("notification.UserNotificationManager");
const std::string kRemoteConfig = Full("config.RemoteConfigHelper");
const std::string kNotificationUtil = Full("notification.NotificationUtil");

std::vector<OperationCase> EveryOperation() {
    using A = AndroidAPI;
    // The rows pin down the argument types as well as the names. GetConfigString sends its flag as
    // the text "True" or "False", while SetIsNotificationOn sends the number 1 or 0. GetRemoteInt
    // and GetRemoteBool send just the key; their default stays on this side and is the answer when
    // none comes back, as with 60 here. IsNotificationOn defaults to true but IsAppInstalled to
    // false. The strings given to eud and eudd do not reach the host in the form they were passed
    // in.
    return {
        {"HidePlatformSplash",
         Op([](A& a) { a.HidePlatformSplash(); }),
         "",
         {kActivity, "hideAndroidSplash", {}}},
        {"GetHttpHeader",
         Op([](A& a) { return a.GetHttpHeader(); }),
         "none",
         {kUtility, "getHttpHeader", {}}},
        {"GetConfigString(true)",
         Op([](A& a) { return a.GetConfigString(true); }),
         "none",
         {kActivity, "getConfigString", {"True"}}},
        {"GetConfigString(false)",
         Op([](A& a) { return a.GetConfigString(false); }),
         "none",
         {kActivity, "getConfigString", {"False"}}},
        {"SyncTime", Op([](A& a) { a.SyncTime(); }), "", {kActivity, "syncTimestamp", {}}},
        {"eud",
         Op([](A& a) { return a.eud("{\"a\":\"é\"}"); }),
         "none",
         {kActivity, "EUD", {"eyJhIjoiw6kifQ=="}}},
        {"ReportEvent",
         Op([](A& a) { a.ReportEvent("cat", "act", "lab"); }),
         "",
         {kAnalytics, "sendEvents", {"cat", "act", "lab"}}},
        {"ReportRealTimeEvent",
         Op([](A& a) { a.ReportRealTimeEvent("level_enter", "1_2_8_False", ""); }),
         "",
         {kAnalytics, "sendRealTimeEvents", {"level_enter", "1_2_8_False", ""}}},
        {"IsNotificationOn",
         Op([](A& a) { return a.IsNotificationOn(); }),
         "true",
         {kNotifications, "isNotificationOn", {}}},
        {"SetIsNotificationOn(true)",
         Op([](A& a) { a.SetIsNotificationOn(true); }),
         "",
         {kNotifications, "setIsNotificationOn", {std::int32_t{1}}}},
        {"SetIsNotificationOn(false)",
         Op([](A& a) { a.SetIsNotificationOn(false); }),
         "",
         {kNotifications, "setIsNotificationOn", {std::int32_t{0}}}},
        {"ShareGame", Op([](A& a) { a.ShareGame(); }), "", {kActivity, "shareApp", {}}},
        {"ContactUs", Op([](A& a) { a.ContactUs(); }), "", {kActivity, "sendFeedback", {}}},
        {"RateUs", Op([](A& a) { a.RateUs(); }), "", {kActivity, "rateUs", {}}},
        {"HideBanner", Op([](A& a) { a.HideBanner(); }), "", {kActivity, "hideBanner", {}}},
        {"GetReferKeyword",
         Op([](A& a) { return a.GetReferKeyword(); }),
         "none",
         {kActivity, "getReferKeyword", {}}},
        {"GetVersionName",
         Op([](A& a) { return a.GetVersionName(); }),
         "none",
         {kUtility, "getVersionName", {}}},
        {"ShowToast", Op([](A& a) { a.ShowToast("hi"); }), "", {kUtility, "showToast", {"hi"}}},
        {"PerformHapticFeedback",
         Op([](A& a) { a.PerformHapticFeedback(); }),
         "",
         {kUtility, "performHapticFeedback", {}}},
        {"GetViewConfig",
         Op([](A& a) { return a.GetViewConfig(2); }),
         "none",
         {kActivity, "getViewConfig", {std::int32_t{2}}}},
        {"IsAppInstalled",
         Op([](A& a) { return a.IsAppInstalled("org.other"); }),
         "false",
         {kUtility, "isAppInstalled", {"org.other"}}},
        {"OpenInMarket",
         Op([](A& a) { a.OpenInMarket("org.other"); }),
         "",
         {kUtility, "openInMarket", {"org.other"}}},
        {"GetLaunchUrlString",
         Op([](A& a) { return a.GetLaunchUrlString(); }),
         "none",
         {kActivity, "getLaunchUrlString", {}}},
        {"PrintLog", Op([](A& a) { a.PrintLog("line"); }), "", {kUtility, "printLog", {"line"}}},
        {"ShowFAQ", Op([](A& a) { a.ShowFAQ(); }), "", {kActivity, "showFAQ", {}}},
        {"eudd", Op([](A& a) { return a.eudd("x"); }), "none", {kActivity, "EUDD", {"eA=="}}},
        {"ShowBanner", Op([](A& a) { a.ShowBanner(); }), "", {kActivity, "showBanner", {}}},
        {"ReportEventWithValue",
         Op([](A& a) { a.ReportEventWithValue("c", "a", "l", 7); }),
         "",
         {kAnalytics, "sendEventsWithValue", {"c", "a", "l", std::int32_t{7}}}},
        {"ReportFirebaseEvent",
         Op([](A& a) { a.ReportFirebaseEvent("level_up", "{\"n\":1}"); }),
         "",
         {kFirebase, "logEvent", {"level_up", "{\"n\":1}"}}},
        {"RecordUserProperty",
         Op([](A& a) { a.RecordUserProperty("tier", "gold"); }),
         "",
         {kFirebase, "setUserProperty", {"tier", "gold"}}},
        {"RecordScreen",
         Op([](A& a) { a.RecordScreen("home"); }),
         "",
         {kFirebase, "setCurrentScreen", {"home"}}},
        {"GetRemoteString",
         Op([](A& a) { return a.GetRemoteString("k"); }),
         "none",
         {kRemoteConfig, "getString", {"k"}}},
        {"GetRemoteInt",
         Op([](A& a) { return a.GetRemoteInt("k", 60); }),
         "60",
         {kRemoteConfig, "getInt", {"k"}}},
        {"GetRemoteBool",
         Op([](A& a) { return a.GetRemoteBool("k", true); }),
         "true",
         {kRemoteConfig, "getBoolean", {"k"}}},
        {"GetTestGroup",
         Op([](A& a) { return a.GetTestGroup("hints"); }),
         "none",
         {kRemoteConfig, "getTestGroup", {"hints"}}},
        {"GetTestGroups",
         Op([](A& a) { return a.GetTestGroups(); }),
         "none",
         {kRemoteConfig, "getTestGroups", {}}},
        {"CancelAllNotifications",
         Op([](A& a) { a.CancelAllNotifications(); }),
         "",
         {kNotificationUtil, "cancelAllNotifications", {}}},
    };
}

class AndroidAPITest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures this fixture and copies each line, since a string_view need not
        // outlive the call.
        engine::Debug::SetListener([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, or the next log line would be written into
        // a dead object's vector.
        engine::Debug::SetListener(nullptr);
        engine::Application::SetTargetFrameRate(0);
        jigsaw::ActiveHost::UseDesktopHost();
    }
    std::shared_ptr<RecordingHost> UseRecordingHost() { return RecordingHost::Install(); }

    std::vector<std::string> log;
};

TEST_F(AndroidAPITest, WithoutAHostEveryOperationAnswersItsDefault) {
    jigsaw::ActiveHost::UseNoHost();
    // Starting from 0 makes sure that the 60 seen below was set by Initialize and not left over
    // from an earlier test.
    engine::Application::SetTargetFrameRate(0);
    AndroidAPI api;
    api.Initialize();
    // The whole log is compared, so the failure must be reported exactly once. The check comes
    // before the operations run and says nothing about what they log.
    EXPECT_EQ(log, std::vector<std::string>{"API initialize failed!"});
    EXPECT_EQ(engine::Application::targetFrameRate(), 60) << "set even without a host";
    for (const auto& op : EveryOperation()) EXPECT_EQ(op.run(api), op.noHostAnswer) << op.name;
}

TEST_F(AndroidAPITest, BeforeInitializeNothingReachesTheHost) {
    auto host = UseRecordingHost();
    AndroidAPI api;
    // A host is installed here, yet the answers must equal those without one: operations depend on
    // Initialize having run, not on a host being present.
    for (const auto& op : EveryOperation()) EXPECT_EQ(op.run(api), op.noHostAnswer) << op.name;
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(AndroidAPITest, EveryOperationCallsItsHostClassAndMethod) {
    auto host = UseRecordingHost();
    engine::Application::SetTargetFrameRate(0);
    AndroidAPI api;
    api.Initialize();
    // A complete host is the only case here in which Initialize stays silent; the failure line is
    // expected both without a host and with a class missing.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    for (const auto& op : EveryOperation()) {
        // Drops the calls of the previous row, and whatever Initialize may have called, so that
        // the list below belongs to this operation alone.
        host->ClearCalls();
        op.run(api);
        // Comparing the whole list means one call and no more: a second call, or a lookup that
        // went through the host as a call, would fail the row.
        EXPECT_EQ(host->calls(), std::vector<HostCall>{op.call}) << op.name;
    }
}

TEST_F(AndroidAPITest, AMissingClassLeavesItAndTheLaterOnesEmpty) {
    auto host = UseRecordingHost();
    // Initialize looks the classes up in a fixed order and stops at the first one missing. Taking
    // out analytics leaves the activity and utility classes found, and the ones after it empty
    // even though the host has them.
    host->RemoveClass(kAnalytics);
    AndroidAPI api;
    api.Initialize();
    EXPECT_EQ(log, std::vector<std::string>{"API initialize failed!"});
    api.HidePlatformSplash();             // found before the missing one
    api.GetHttpHeader();                  // found before the missing one
    api.ReportEvent("c", "a", "l");       // the missing one
    api.ReportFirebaseEvent("e", "{}");   // after it
    EXPECT_TRUE(api.IsNotificationOn());  // after it: the default
    api.CancelAllNotifications();         // the last one
    // Just the two operations on classes found before the gap get through. The others do nothing
    // and raise no error, so a maintainer who changes the lookup order also changes which features
    // survive a missing class.
    std::vector<HostCall> expected{{kActivity, "hideAndroidSplash", {}}, {kUtility, "getHttpHeader", {}}};
    EXPECT_EQ(host->calls(), expected);
}

TEST_F(AndroidAPITest, HostAnswersAreReadAsTheirTypes) {
    auto host = UseRecordingHost();
    AndroidAPI api;
    api.Initialize();
    struct FlagCase {
        std::optional<std::string> answer;
        bool isOn;
    };
    // Only "false", in either of the two spellings shown, and "0" switch the flag off. Other text
    // such as "yes" counts as on, and so does no answer, which matches the default without a host.
    const FlagCase flags[] = {{"true", true}, {"false", false}, {"False", false},    {"0", false},
                              {"1", true},    {"yes", true},    {std::nullopt, true}};
    for (const auto& c : flags) {
        host->Answer(kNotifications, "isNotificationOn", c.answer);
        EXPECT_EQ(api.IsNotificationOn(), c.isOn) << c.answer.value_or("(no answer)");
    }
    struct IntCase {
        std::optional<std::string> answer;
        std::int32_t value;
    };
    // The whole text must be a number that fits 32 bits. So "4.5" gives the default 60 and not 4,
    // and 99999999999, which is above 2147483647, gives 60 and not a wrapped value. Negative
    // numbers are accepted.
    const IntCase ints[] = {{"42", 42}, {"-3", -3},          {"4.5", 60},
                            {"x", 60},  {"99999999999", 60}, {std::nullopt, 60}};
    for (const auto& c : ints) {
        host->Answer(kRemoteConfig, "getInt", c.answer);
        EXPECT_EQ(api.GetRemoteInt("interval", 60), c.value) << c.answer.value_or("(no answer)");
    }
    // Text answers come back unchanged: the JSON is neither parsed nor reformatted at this level,
    // and reading it is left to the caller.
    host->Answer(kActivity, "getConfigString", R"({"interstial":{"interval":30}})");
    EXPECT_EQ(api.GetConfigString(false), R"({"interstial":{"interval":30}})");
    host->Answer(kActivity, "EUD", R"({"data":{"ts":"1700000000"}})");
    EXPECT_EQ(api.eud("envelope"), R"({"data":{"ts":"1700000000"}})");
}

TEST(Reg, ConstantsAndNames) {
    EXPECT_EQ(Core::Reg::AppId, "232");
    EXPECT_EQ(Core::Reg::PackageName, "com.quorvane.app");
    EXPECT_EQ(Core::Reg::GetJavaClassName("util.Utility"), "com.quorvane.app.util.Utility");
    EXPECT_EQ(Core::Reg::Domain(), "");  // no built-in server
    // The trailing slash is dropped on storing. Paths handed to GetUrl begin with a slash, so
    // keeping it would give a double slash in the joined address.
    Core::Reg::SetDomain("https://api.example.test/");
    EXPECT_EQ(Core::Reg::Domain(), "https://api.example.test");
    EXPECT_EQ(Core::Reg::GetUrl("/config/tssca"), "https://api.example.test/config/tssca");
    // The domain is static, so it is emptied again for tests that run later in the same process.
    Core::Reg::SetDomain("");
    // Comparing addresses shows that each call returns the same dispatcher; a new object per call
    // would lose the listeners added through an earlier one.
    EXPECT_EQ(&Core::Reg::EventDispatcher(), &Core::Reg::EventDispatcher());
    // The cast is done on a pointer so that a different platform type gives null and a failed
    // check; a cast of the reference would throw instead.
    EXPECT_NE(dynamic_cast<AndroidAPI*>(&Core::Reg::PlatformAPI()), nullptr);
}

}  // namespace
