#pragma once
// The one seedable random generator of the game. Every random choice (scatter, turns, tray order,
// hints) draws from it, so a test that seeds it sees the same game every run.
#include <cstdint>

namespace engine {

class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A number in [0, 1], both ends included.
    static float value();
};

}  // namespace engine
