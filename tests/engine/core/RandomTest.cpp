/*
 * Checks that seeding the shared random generator makes its draws repeatable, and that integer and
 * float ranges stay within their ends.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::Random;

TEST(RandomTest, ASeedRepeatsTheSequence) {
    Random::InitState(42);
    std::vector<float> first;
    // Each sum mixes an integer and a fractional draw, so the seed has to restore both.
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000) + Random::value());
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000) + Random::value(), first[i]) << i;
}

TEST(RandomTest, RangesKeepTheirEnds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper end is excluded for integers: -2, -1, 0, 1 and 2 are the five possible
        // results. The float range may return its upper end.
        const int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
        const float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(seen.size(), 5u) << "every whole number of the range comes up";
    // An empty or reversed integer range gives its first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
