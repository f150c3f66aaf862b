/*
 * Checks that a parallel loop runs its function once for each index below the count, and that an
 * exception thrown in one call reaches the caller only after the other calls have finished.
 */
#include "engine/core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(ParallelForTest, CallsEveryIndexExactlyOnce) {
    for (int count : {0, 1, 3, 1000}) {
        // Atomic because calls may come from several threads at once. A count of 0 gives an empty
        // vector, so a stray call would have no slot to land in.
        std::vector<std::atomic<int>> calls(static_cast<size_t>(count));
        ParallelFor::Run(count, [&calls](int i) { ++calls[static_cast<size_t>(i)]; });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(calls[static_cast<size_t>(i)].load(), 1) << count << ": " << i;
    }
}

TEST(ParallelForTest, AFailingCallIsThrownToTheCallerOnceAllThreadsStopped) {
    std::atomic<int> running{0};
    EXPECT_THROW(ParallelFor::Run(200,
                                  [&running](int i) {
                                      ++running;
                                      if (i == 17) {
                                          // Lowered before the throw too, so a count other than
                                          // zero afterwards can only mean a call still in
                                          // progress.
                                          --running;
                                          throw std::runtime_error("bad piece");
                                      }
                                      --running;
                                  }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 0) << "no call still runs after the throw";
}

}  // namespace
}  // namespace engine
