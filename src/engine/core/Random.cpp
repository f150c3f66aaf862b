#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
    // Seeded from the clock until someone asks for a fixed state, so every game differs.
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Closed at both ends: a draw on [0, 1] of 2^24 + 1 steps, scaled.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, kSteps);
    const float f = static_cast<float>(pick(Generator())) / static_cast<float>(kSteps);
    return minInclusive + f * (maxInclusive - minInclusive);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
