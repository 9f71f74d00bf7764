#pragma once

#include "driver/driver.hpp"

/// Plays the hardest shots by the thousand on the real table, and counts what must never happen.
namespace driver {

struct TrialFigures {
    int shots = 0;
    int escapes = 0;         ///< a ball in play was seen beyond the cushions and pockets
    int missed_contacts = 0; ///< the first ball hit was not the predicted one, or two balls were seen inside each other
    int lost_exits = 0;
    int energy_gains = 0;
    double longest_seconds = 0;
};

/// Each shot has strength 235, from a random place in a random direction; every other one has full spin.
TrialFigures try_hard_shots(Driver& driver, int count);

} // namespace driver
