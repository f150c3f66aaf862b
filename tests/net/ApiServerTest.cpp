// The game's requests against our own API server, jigsaw-api-server, started on a free loopback
// port: a real answer, an answer slower than the time-out, an HTTP error, a closed port, garbage
// and an empty body; and the server clock synchronised from it, or falling back to the device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ApiServerProcess.h"
#include "NetScene.h"
#include "net/ApiHomeContent.h"
#include "net/ApiSynctime.h"
#include "platform/desktop/DesktopHost.h"

namespace nettest {
namespace {

using Foundation::TimeUtil;

constexpr std::int64_t kServerTime = 1234567890;

struct Outcome {
    std::vector<std::string> successes;
    std::vector<std::pair<std::string, int>> errors;
};

class ApiServerTest : public NetScene {
protected:
    template <typename Api>
    Outcome Run(const std::string& url) {
        Core::Reg::SetDomain(url);
        Outcome outcome;
        auto api = std::make_shared<Api>(owner);
        api->OnSuccess = [&](const std::string& json) { outcome.successes.push_back(json); };
        api->OnError = [&](const std::string& msg, int code) { outcome.errors.emplace_back(msg, code); };
        api->Request();
        EXPECT_TRUE(FramesUntil([&] { return outcome.successes.size() + outcome.errors.size() > 0; }));
        return outcome;
    }
};

TEST_F(ApiServerTest, BothConfigRequestsGetTheServersEnvelope) {
    ApiServerProcess server({"--time", std::to_string(kServerTime)});
    ASSERT_TRUE(server.started());
    const std::string envelope = R"({"code":0,"data":{"ts":1234567890},"msg":"ok"})";
    EXPECT_EQ(Run<jigsaw::ApiSynctime>(server.url()).successes, std::vector<std::string>{envelope});
    EXPECT_EQ(Run<jigsaw::ApiHomeContent>(server.url()).successes, std::vector<std::string>{envelope});
}

TEST_F(ApiServerTest, FailuresOfTheServerReachTheErrorCallback) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::string message;  // a part of it
        int code;
    };
    const Case cases[] = {
        {"an answer after the time-out", {"--delay", "30"}, "imed out", 0},
        {"HTTP 500", {"--http-status", "500"}, "500", 0},
        {"garbage", {"--garbage"}, "Parse error", 0},
        {"an empty body", {"--empty"}, "Data is empty!", 0},
        {"an error in the envelope", {"--code", "7", "--msg", "Maintenance"}, "Maintenance", 7},
    };
    // Short enough to keep the test quick, long enough for any loopback answer.
    jigsaw::HttpClient::SetTimeOut(1.5);
    for (const Case& c : cases) {
        ApiServerProcess server(c.options);
        ASSERT_TRUE(server.started()) << c.what;
        const Outcome outcome = Run<jigsaw::ApiSynctime>(server.url());
        EXPECT_TRUE(outcome.successes.empty()) << c.what;
        ASSERT_EQ(outcome.errors.size(), 1u) << c.what;
        EXPECT_NE(outcome.errors[0].first.find(c.message), std::string::npos)
            << c.what << ": " << outcome.errors[0].first;
        EXPECT_EQ(outcome.errors[0].second, c.code) << c.what;
    }
}

TEST_F(ApiServerTest, AClosedPortFails) {
    ApiServerProcess server;
    ASSERT_TRUE(server.started());
    const std::string url = server.url();
    server.Stop();
    const Outcome outcome = Run<jigsaw::ApiSynctime>(url);
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_FALSE(outcome.errors[0].first.empty());
    EXPECT_TRUE(Logged("Error>>>>>>>" + outcome.errors[0].first));
}

// The clock as the game runs it: the desktop host asks the clock to fetch the time itself.
class ServerClockTest : public NetScene {
protected:
    void SetUp() override {
        NetScene::SetUp();
        jigsaw::ActiveHost::Set(std::make_shared<jigsaw::DesktopHost>());
        Core::Reg::PlatformAPI().Initialize();
    }
    /// Starts the clock against `url` and runs frames until it has synchronised.
    void Sync(const std::string& url) {
        Core::Reg::SetDomain(url);
        engine::GameObject::Create(jigsaw::SyncData::kObjectName)->AddComponent<jigsaw::SyncData>();
        EXPECT_TRUE(FramesUntil([] { return jigsaw::SyncData::syncedTimestamp > 0; }));
    }
};

TEST_F(ServerClockTest, SynchronisesToTheServersTime) {
    ApiServerProcess server({"--time", std::to_string(kServerTime)});
    ASSERT_TRUE(server.started());
    Sync(server.url());
    EXPECT_EQ(jigsaw::SyncData::syncedTimestamp, kServerTime);
    EXPECT_TRUE(Logged("On server time synced: 1234567890,True"));
    // Seconds later at most, never the device's time.
    EXPECT_GE(TimeUtil::GetServerTimestamp(), kServerTime);
    EXPECT_LT(TimeUtil::GetServerTimestamp(), kServerTime + 600);
}

TEST_F(ServerClockTest, FallsBackToTheDeviceClockWhenTheServerFails) {
    jigsaw::HttpClient::SetTimeOut(1.5);
    const std::vector<std::vector<std::string>> failures = {
        {"--garbage"}, {"--http-status", "502"}, {"--code", "3"}, {"--delay", "30"}, {"--empty"}};
    for (const auto& options : failures) {
        jigsaw::SyncData::syncedTimestamp = 0;
        ApiServerProcess server(options);
        ASSERT_TRUE(server.started());
        const std::int32_t before = TimeUtil::GetCurrentUnixTimeStamp();
        Sync(server.url());
        EXPECT_GE(jigsaw::SyncData::syncedTimestamp, before) << options[0];
        EXPECT_LE(jigsaw::SyncData::syncedTimestamp, TimeUtil::GetCurrentUnixTimeStamp()) << options[0];
        engine::Object::Destroy(engine::GameObject::Find(jigsaw::SyncData::kObjectName));
        Frames(1);
    }
}

TEST_F(ServerClockTest, WithoutAServerTheDeviceClockAnswersAtOnce) {
    const std::int32_t before = TimeUtil::GetCurrentUnixTimeStamp();
    Core::Reg::SetDomain("");
    engine::GameObject::Create(jigsaw::SyncData::kObjectName)->AddComponent<jigsaw::SyncData>();
    Frames(2);  // the first frame asks, the answer comes at the next frame's start
    EXPECT_GE(jigsaw::SyncData::syncedTimestamp, before);
    EXPECT_TRUE(engine::GameObject::Find(jigsaw::SyncData::kObjectName)->GetComponent<jigsaw::HttpClient>() ==
                nullptr);
}

}  // namespace
}  // namespace nettest
