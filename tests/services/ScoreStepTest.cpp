#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "services/ScoreUpdater.h"

namespace {

using jigsaw::ScoreUpdater;

struct StepCase {
    std::int64_t diff;
    std::int32_t step;
};

// Both ends of every row of the step table, and the rows' odd ones out (exactly a million; a
// distance wider than any 32-bit value).
const StepCase kSteps[] = {
    {1, 1},
    {29, 29},
    {30, 30},
    {99, 30},
    {100, 30},
    {999, 30},
    {1'000, 330},
    {9'999, 330},
    {10'000, 3'330},
    {99'999, 3'330},
    {100'000, 33'330},
    {999'999, 33'330},
    {1'000'000, 333'330},
    {1'000'001, 33'330},
    {9'999'999, 33'330},
    {10'000'000, 333'330},
    {99'999'999, 333'330},
    {100'000'000, 3'333'330},
    {999'999'999, 3'333'330},
    {1'000'000'000, 33'333'330},
    {std::int64_t{std::numeric_limits<std::int32_t>::max()} - std::numeric_limits<std::int32_t>::min(),
     33'333'330},
};

TEST(ScoreUpdaterStep, GrowsWithTheDistanceLeft) {
    for (const auto& c : kSteps) EXPECT_EQ(ScoreUpdater::StepFor(c.diff), c.step) << "diff " << c.diff;
}

TEST(ScoreUpdaterStep, NeverOvershootsTheTarget) {
    for (std::int64_t diff = 1; diff < 5'000'000; diff = diff * 3 / 2 + 1) {
        std::int32_t step = ScoreUpdater::StepFor(diff);
        EXPECT_GT(step, 0) << diff;
        EXPECT_LE(step, diff) << diff;
    }
}

}  // namespace
