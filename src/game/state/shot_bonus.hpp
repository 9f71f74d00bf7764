#pragma once

#include "game/prelude.hpp"

namespace game {

/// What the account level and the venue add to a cue's four attributes.
struct ShotBonus {
    int aim = 0, power = 0, spin = 0;
    float time = 0; ///< seconds

    static ShotBonus of_level(int level);
    static ShotBonus of_venue();
    /// The player's, from both.
    static ShotBonus total();

    /// Writes aim, power, spin and time to four texts.
    void show(const FieldList<ui::Text>& texts) const;
};

/// For the next account level; at the top level, what that one took.
int experience_needed();
/// Of that, from 0 to 1.
float experience_share();

} // namespace game
