#pragma once

#include "engine/core/services.hpp"

#include <cstdint>
#include <random>

namespace engine {

/// A seeded source of random numbers that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : bits_(seed) {}

    /// From `low` up to but not including `end`; `low` when that range is empty.
    int integer(int low, int end);
    /// From `low` to `high`, both included.
    float real(float low, float high);

private:
    std::mt19937_64 bits_;
};

/// The source of every draw that can change the game. Decoration keeps a `Random` of its own.
inline Random& dice() {
    return service<Random>();
}

} // namespace engine
