// The server clock: it asks the host on its first frame, answers from the device clock until a
// time arrives, then counts on from the received time on its monotonic stopwatch (halves rounded to
// even), and is the game's server clock only while it lives.
#include "net/SyncData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "NetScene.h"

namespace nettest {
namespace {

using Foundation::TimeUtil;
using jigsaw::SyncData;

class SyncDataTest : public NetScene {
protected:
    void SetUp() override {
        NetScene::SetUp();
        clock = engine::GameObject::Create(SyncData::kObjectName)->AddComponent<SyncData>();
        clock->stopwatch = engine::Stopwatch([this] { return elapsed; });
    }
    void Deliver(const std::string& time) {
        testing_support::RecordingHost::Deliver(SyncData::kObjectName, "OnTimestampSynced", time);
        Frames(1);
    }
    static std::chrono::nanoseconds Seconds(double s) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(s));
    }

    SyncData* clock = nullptr;
    std::chrono::nanoseconds elapsed{0};
};

TEST_F(SyncDataTest, AsksTheHostOnItsFirstFrameAndUsesTheDeviceClockUntilAnswered) {
    EXPECT_TRUE(host->CallsOf("syncTimestamp").empty());
    const std::int32_t before = TimeUtil::GetCurrentUnixTimeStamp();
    Frames(1);
    EXPECT_EQ(host->CallsOf("syncTimestamp").size(), 1u);
    Frames(3);
    EXPECT_EQ(host->CallsOf("syncTimestamp").size(), 1u);
    const std::int32_t server = TimeUtil::GetServerTimestamp();
    EXPECT_GE(server, before);
    EXPECT_LE(server, TimeUtil::GetCurrentUnixTimeStamp());
    EXPECT_GE(clock->GetServerTimestamp(), before);
}

TEST_F(SyncDataTest, CountsOnFromTheReceivedTimeRoundingHalvesToEven) {
    Frames(1);
    Deliver("1700000000");
    EXPECT_TRUE(Logged("On server time synced: 1700000000,True"));
    EXPECT_EQ(SyncData::syncedTimestamp, 1700000000);
    const std::pair<double, std::int32_t> cases[] = {
        {0, 1700000000},   {0.49, 1700000000}, {0.5, 1700000000}, {0.51, 1700000001},
        {1.5, 1700000002}, {2.5, 1700000002},  {3.5, 1700000004}, {86400.2, 1700086400},
    };
    for (const auto& [seconds, expected] : cases) {
        elapsed = Seconds(seconds);
        EXPECT_EQ(clock->GetServerTimestamp(), expected) << seconds;
        EXPECT_EQ(TimeUtil::GetServerTimestamp(), expected) << seconds;
    }
    elapsed = Seconds(10);
    EXPECT_EQ(clock->ServerTime(), TimeUtil::UnixTimeStampToDateTime(1700000010));

    // A later time replaces the first and the stopwatch starts again.
    Deliver("1800000000");
    EXPECT_EQ(clock->GetServerTimestamp(), 1800000000);
    elapsed += Seconds(4);
    EXPECT_EQ(clock->GetServerTimestamp(), 1800000004);
}

TEST_F(SyncDataTest, TextThatIsNoWholeNumberLeavesTheStoredTimeAlone) {
    Frames(1);
    Deliver("1700000000");
    for (const std::string bad : {"17x", "1.5", " 1", "0x10", "99999999999999999999", "-"}) {
        EXPECT_THROW(clock->OnTimestampSynced(bad), std::invalid_argument) << bad;
        Deliver(bad);  // through the host's queue: logged and dropped
        EXPECT_EQ(SyncData::syncedTimestamp, 1700000000) << bad;
    }
    // An empty text is the time 0: never synchronised, so the device clock answers again.
    clock->OnTimestampSynced("");
    EXPECT_EQ(SyncData::syncedTimestamp, 0);
    const std::int32_t before = TimeUtil::GetCurrentUnixTimeStamp();
    EXPECT_GE(clock->GetServerTimestamp(), before);
    clock->OnTimestampSynced("+1700000001");
    EXPECT_EQ(SyncData::syncedTimestamp, 1700000001);
}

TEST_F(SyncDataTest, TheServerClockGoesWithTheComponent) {
    Frames(1);
    Deliver("1000000000");
    EXPECT_EQ(TimeUtil::GetServerTimestamp(), 1000000000);
    engine::Object::Destroy(clock->gameObject());
    Frames(1);
    EXPECT_GT(TimeUtil::GetServerTimestamp(), 1600000000);  // the device clock again
    // And the host's answers find no receiver.
    Deliver("1000000005");
    EXPECT_EQ(SyncData::syncedTimestamp, 1000000000);
}

}  // namespace
}  // namespace nettest
