#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

/// Turns a mix down at once when it would clip, and slowly up again.
class Limiter {
public:
    static constexpr float ceiling = 0.97f;

    /// The samples are pairs of left and right.
    void apply(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            peak_ = std::max({peak_ * decay_per_sample, std::abs(samples[i]), std::abs(samples[i + 1]), ceiling});
            samples[i] *= ceiling / peak_;
            samples[i + 1] *= ceiling / peak_;
        }
    }

private:
    static constexpr float decay_per_sample = 0.9998f; // halves in 80 ms
    float peak_ = ceiling;
};

} // namespace engine
