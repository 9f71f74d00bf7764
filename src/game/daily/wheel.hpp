#pragma once

#include "game/state/items.hpp"
#include "game/state/tuning.hpp"

/// The lucky wheel's prizes and odds. A prize is stored from the moment that it is paid for, so quitting while the
/// wheel turns does not lose it.
namespace game::Wheel {

struct Sector {
    AwardType type;
    int count;
    int weight;
};

/// Clockwise from the pointer.
inline constexpr Table<Sector, 8> sectors{{{{AwardType::gold, 8000, 20},
                                            {AwardType::diamond, 5, 15},
                                            {AwardType::ticket, 1, 16},
                                            {AwardType::power, 1, 16},
                                            {AwardType::ticket, 3, 3},
                                            {AwardType::gold, 40000, 1},
                                            {AwardType::diamond, 15, 3},
                                            {AwardType::power, 3, 3}}}};

int total_weight();
/// Draws a sector by weight, and owes its prize.
int draw();
/// Grants the prize that is owed, if one is, and counts its spin.
void settle();

} // namespace game::Wheel
