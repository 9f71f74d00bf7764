#pragma once

#include "game/prelude.hpp"

/// What the end of a match is worth in each game mode.
namespace game {

/// Pays out or takes away, then opens the mode's result screen. `won` is said of the left player.
void grant_outcome(bool won);
/// Pays the lucky-target tiers that a ball at rest there has reached and that were not yet paid today.
void grant_lucky_shot(Vec3 ball);

} // namespace game
