#pragma once

#include "driver/driver.hpp"
#include "driver/forecast.hpp"

/// Shows that a stage or a lucky-target layout can be won, by winning it: with a new player's cue, without spin, and
/// through the real controls. Each proof starts a game of its own, and throws a `Failure` when it finds no way.
namespace driver {

struct Proof {
    std::vector<Stroke> strokes;
    int misses = 0;   ///< the strokes that used up one of the stage's shots
    int attempts = 0; ///< the times that the table was set up
};

struct LayoutCounts {
    int stages = 0;
    int lucky_layouts = 0;
};

LayoutCounts count_layouts();
/// Clears the stage with fewer misses than the strictest stage allows, and so without a relive.
Proof prove_stage(int stage);
/// Earns the top tier with one stroke.
Proof prove_lucky_layout(int layout);

} // namespace driver
