#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Folder scans and thumbnail workers log from their own threads while the frame thread does.
TEST(DebugTest, LinesFromManyThreadsAllReachTheListenerWhole) {
    const bool wasEnabled = Debug::logEnabled();
    Debug::SetLogEnabled(false);
    std::vector<std::string> heard;
    Debug::SetListener([&heard](std::string_view line) {
        heard.emplace_back(line);
        // A listener that logs itself must not lock the log up.
        if (line == "thread 0 line 0") Debug::Log("heard the first");
    });
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                Debug::LogWarning("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (std::thread& thread : threads) thread.join();
    Debug::SetListener({});
    Debug::SetLogEnabled(wasEnabled);

    ASSERT_EQ(heard.size(), static_cast<size_t>(kThreads * kLines + 1));
    const std::set<std::string> distinct(heard.begin(), heard.end());
    EXPECT_EQ(distinct.size(), heard.size()) << "every line arrives once and unbroken";
    EXPECT_TRUE(distinct.count("thread 7 line 199"));
}

}  // namespace
}  // namespace engine
