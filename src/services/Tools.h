#pragma once
// Small list helpers: a random pick of distinct items, and membership in a set of integers.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/Random.h"

namespace jigsaw {

class Tools {
public:
    /// min(num, count) elements at distinct positions of `list`, in random order; `list` is left
    /// alone. Drawn from the game's one seedable generator, so that a seeded run repeats.
    template <typename T>
    static std::vector<T> GetRandomListItems(const std::vector<T>& list, int num) {
        std::vector<T> pool = list;
        std::vector<T> result;
        for (int i = 0; i < num && !pool.empty(); ++i) {
            int index = engine::Random::Range(0, static_cast<int>(pool.size()));
            result.push_back(pool[static_cast<std::size_t>(index)]);
            pool.erase(pool.begin() + index);
        }
        return result;
    }

    /// True when `original` equals at least one of `ints`.
    static bool OR_Equals(int original, std::initializer_list<int> ints) {
        for (int value : ints) {
            if (value == original) return true;
        }
        return false;
    }
    static bool OR_Equals(int original, const std::vector<int>& ints) {
        for (int value : ints) {
            if (value == original) return true;
        }
        return false;
    }
};

}  // namespace jigsaw
