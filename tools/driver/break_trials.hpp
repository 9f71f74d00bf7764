#pragma once

#include "driver/driver.hpp"

#include <span>

/// Plays full-power breaks by the thousand on the real table, as a player would: a fresh rack each time, the cue ball
/// put down behind the head string and the power slider pulled to the end.
namespace driver {

/// Where the cue ball stands, and how far the aim turns from the middle of the apex spot.
struct BreakSetup {
    const char* name = "";
    engine::Vec2 place{0}; ///< as x and z
    float aim_off = 0;     ///< degrees, anticlockwise as seen from above
};

struct BreakFigures {
    int breaks = 0;
    int black_potted = 0;  ///< breaks that pot the 8
    int object_potted = 0; ///< breaks that pot an object ball, the 8 included
    int clean_pots = 0;    ///< breaks that pot an object ball, and neither the 8 nor the cue ball
    int cue_potted = 0;
    int balls_potted = 0;    ///< object balls, over all breaks
    int balls_cushioned = 0; ///< object balls that touched a cushion, over all breaks
    double seconds = 0;      ///< from strike to rest, over all breaks
};

/// The opening place aimed straight, then slightly off, then other places aimed straight.
std::span<const BreakSetup> break_setups();
BreakFigures try_breaks(Driver& driver, const BreakSetup& setup, int count);

} // namespace driver
