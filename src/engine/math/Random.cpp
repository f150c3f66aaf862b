#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    // Unseeded runs differ from one another; InitState makes a run repeatable.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

std::uint32_t Random::NextUInt() {
    return static_cast<std::uint32_t>(Generator()());
}

float Random::value() {
    // 24 random bits over 2^24: every float of the grid is exact and both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) return std::uniform_int_distribution<int>(min, max - 1)(Generator());
    return std::uniform_int_distribution<int>(max + 1, min)(Generator());
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * value();
    // Rounding in the line above may step one ulp past an end.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vector2 Random::insideUnitCircle() {
    // Square root of a uniform radius keeps the density even across the disc.
    const float angle = value() * 6.28318530717958647692f;
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
