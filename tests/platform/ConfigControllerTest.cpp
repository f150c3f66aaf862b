// Remote settings as the game reads them from the host, with their defaults when the host has
// none or answers something unreadable.
#include "platform/ConfigController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Reg.h"
#include "support/RecordingHost.h"

namespace {

using jigsaw::ConfigController;

// Settings are asked from the activity class, not from the advert class, so the answers below are
// set under this name.
const std::string kActivity = "com.quorvane.app.ZelkorPlayerActivity";

class ConfigControllerTest : public ::testing::Test {
protected:
    // The host must be in place before the platform API initialises. TearDown repeats the pair
    // with no host, so later tests don't ask this one.
    void SetUp() override {
        host = testing_support::RecordingHost::Install();
        Core::Reg::PlatformAPI().Initialize();
    }
    void TearDown() override {
        jigsaw::ActiveHost::UseNoHost();
        Core::Reg::PlatformAPI().Initialize();
    }
    std::shared_ptr<testing_support::RecordingHost> host;
};

TEST_F(ConfigControllerTest, EachReaderFallsBackToItsDefault) {
    struct Case {
        const char* what;
        std::optional<std::string> settings;
        bool debug;
        int interval;
        int enable;
    };
    // The defaults of 60 and 1 hold only while "interstial" itself is missing. Once it is there, a
    // missing or unreadable member reads as 0, as for {} or 30. Numbers given as text are parsed,
    // so "90" gives 90 and "x" gives 0. Fractions are cut off, 12.9 to 12, and 1e12 stops at the
    // largest int, 2147483647. Debug mode needs a value above zero, so -3 is off.
    const Case cases[] = {
        {"no settings", std::nullopt, false, 60, 1},
        {"empty text", "", false, 60, 1},
        {"unparsable", R"({"interstial": {"interval": 45)", false, 60, 1},
        {"not an object", R"([{"interstial": {"interval": 45}}])", false, 60, 1},
        {"without interstial", R"({"welcome": "hi"})", false, 60, 1},
        {"interstial set", R"({"interstial": {"interval": 45, "interval_enable": 0}})", false, 45, 0},
        {"interstial without its members", R"({"interstial": {}})", false, 0, 0},
        {"interstial of another shape", R"({"interstial": 30})", false, 0, 0},
        {"numbers as text",
         R"({"interstial": {"interval": "90", "interval_enable": "x"}, "is_debug_mode": "2"})", true, 90, 0},
        {"debug on", R"({"is_debug_mode": 1})", true, 60, 1},
        {"debug off", R"({"is_debug_mode": 0})", false, 60, 1},
        {"debug negative", R"({"is_debug_mode": -3})", false, 60, 1},
        {"debug as flag", R"({"is_debug_mode": true})", true, 60, 1},
        {"fractions cut off", R"({"interstial": {"interval": 12.9, "interval_enable": 1e12}})", false, 12,
         2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty optional makes the host give no answer, which is different from the empty text
        // in the second case.
        host->Answer(kActivity, "getConfigString", c.settings);
        host->ClearCalls();
        EXPECT_EQ(ConfigController::IsDebugMode(), c.debug);
        EXPECT_EQ(ConfigController::GetInterstialInterval(), c.interval);
        EXPECT_EQ(ConfigController::GetInterstialIntervalEnable(), c.enable);
        // Every reader asks afresh, without a refresh.
        const auto asked = host->CallsOf("getConfigString");
        // Three readers make three requests, so a change in the host's settings is seen by the
        // next read.
        ASSERT_EQ(asked.size(), 3u);
        for (const auto& call : asked) EXPECT_EQ(call.args, jigsaw::HostArgs{std::string("False")});
    }
}

// The member is returned as parsed JSON of whatever type it has, here an object and a string. A
// missing name gives no value instead of a JSON null.
TEST_F(ConfigControllerTest, TheTriggerIsTheNamedMemberOfTheSettings) {
    host->Answer(kActivity, "getConfigString", R"({"hints": {"daily": 2}, "name": "x"})");
    EXPECT_EQ(ConfigController::GetTrigger("hints"), nlohmann::json::parse(R"({"daily": 2})"));
    EXPECT_EQ(ConfigController::GetTrigger("name"), nlohmann::json("x"));
    EXPECT_EQ(ConfigController::GetTrigger("missing"), std::nullopt);
}

// Uses no fixture, so it removes the host and initialises the platform API itself, whatever ran
// before it.
TEST(ConfigControllerNoHostTest, WithoutAHostTheDefaultsHold) {
    jigsaw::ActiveHost::UseNoHost();
    Core::Reg::PlatformAPI().Initialize();
    EXPECT_FALSE(ConfigController::IsDebugMode());
    EXPECT_EQ(ConfigController::GetInterstialInterval(), 60);
    EXPECT_EQ(ConfigController::GetInterstialIntervalEnable(), 1);
}

}  // namespace
