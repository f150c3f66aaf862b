#pragma once
// The game's one seedable source of randomness. Seeding it with InitState makes every later draw
// repeatable, which tests rely on.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);
    /// Uniform in [0, 1], both ends included.
    static float value();
    /// Uniform in [min, max), max excluded; min when the two are equal. With min > max the
    /// range is (max, min].
    static int Range(int min, int max);
    /// Uniform between min and max, both included.
    static float Range(float min, float max);
    /// A uniform point inside the circle of radius 1.
    static Vector2 insideUnitCircle();
    /// A raw 32-bit draw, for code that seeds generators of its own.
    static std::uint32_t NextUInt();
};

}  // namespace engine
