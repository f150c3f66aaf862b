// The game as a player starts it: with --api-url pointing at our API server it takes the server's
// time (the log line shows it); with the server gone it runs on the device clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApiServerProcess.h"
#include "ChildProcess.h"
#include "core/TimeUtil.h"
#include "support/TempFolder.h"

namespace nettest {
namespace {

class GameServerRoadTest : public ::testing::Test {
protected:
    /// Runs the game headless for a few seconds of frames; answers its output.
    std::string Play(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {JIGSAW_GAME, "--headless", "--window",
                                         "270x480",   "--frames",   "240",
                                         "--log",     "--data-dir", data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        ChildProcess game(args, true);
        std::string output;
        EXPECT_EQ(game.ReadToEnd(output), 0) << output;
        return output;
    }
    static std::string SyncLine(const std::string& output) {
        const std::string prefix = "On server time synced: ";
        const auto at = output.find(prefix);
        if (at == std::string::npos) return "";
        return output.substr(at + prefix.size(), output.find('\n', at) - at - prefix.size());
    }

    testing_support::TempFolder data;
};

TEST_F(GameServerRoadTest, TheGameTakesItsTimeFromTheApiServer) {
    ApiServerProcess server({"--time", "1234567890"});
    ASSERT_TRUE(server.started());
    EXPECT_EQ(SyncLine(Play({"--api-url", server.url()})), "1234567890,True");
}

TEST_F(GameServerRoadTest, WithoutAServerTheGameRunsOnTheDeviceClock) {
    ApiServerProcess server;
    ASSERT_TRUE(server.started());
    const std::string url = server.url();
    server.Stop();
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--api-url", url}, std::vector<std::string>{}}) {
        const std::int64_t before = Foundation::TimeUtil::GetCurrentUnixTimeStamp();
        const std::string line = SyncLine(Play(options));
        ASSERT_FALSE(line.empty()) << options.size();
        const std::int64_t synced = std::stoll(line);
        EXPECT_GE(synced, before);
        EXPECT_LE(synced, Foundation::TimeUtil::GetCurrentUnixTimeStamp());
    }
}

}  // namespace
}  // namespace nettest
