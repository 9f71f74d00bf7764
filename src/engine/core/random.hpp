#pragma once

#include "engine/core/services.hpp"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

/// A seeded source of random numbers that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : bits_(seed) {}

    /// From `low` up to but not including `end`; `low` when that range is empty.
    int integer(int low, int end);
    /// From `low` to `high`, both included.
    float real(float low, float high);
    template <class T>
    std::vector<T> shuffled(std::vector<T> items) {
        for (int end = static_cast<int>(items.size()); end > 1; --end)
            std::iter_swap(items.begin() + end - 1, items.begin() + integer(0, end));
        return items;
    }

private:
    std::mt19937_64 bits_;
};

/// The source of every draw that can change the game. Decoration keeps a `Random` of its own.
inline Random& dice() {
    return service<Random>();
}

} // namespace engine
