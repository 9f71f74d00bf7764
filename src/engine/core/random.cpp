/*
 * Maps raw 64-bit draws onto ranges with its own arithmetic, since the standard distributions may
 * differ between libraries.
 */
#include "engine/core/random.hpp"

namespace engine {

int Random::integer(int low, int end) {
    // An empty range uses up no draw.
    if (end <= low)
        return low;
    // Widened first, because the difference of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits_() % count));
}

float Random::real(float low, float high) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return static_cast<float>(low + (double{high} - low) * static_cast<double>(bits_() & steps) / steps);
}

} // namespace engine
