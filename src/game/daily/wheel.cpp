/*
 * Picks a wheel sector by weight and keeps its index in storage until `settle` pays it out.
 */
#include "game/daily/wheel.hpp"

#include "game/lobby/daily_allowances.hpp"
#include "game/prelude.hpp"

namespace game::Wheel {

namespace {

constexpr int nothing_owed = -1;

StoredInt owed_sector() {
    return {"lucky_turn_owed_sector", nothing_owed};
}

} // namespace

int total_weight() {
    int total = 0;
    for (const Sector& sector : sectors)
        total += sector.weight;
    return total;
}

int draw() {
    // The weights add up to 77. A 36 passes 20 and 15, leaving 1, and stops at sector 2.
    int rest = dice().integer(0, total_weight());
    log::info("Rand = {}, nTotalWeight = {}", rest, total_weight());
    int sector = 0;
    while (rest >= sectors[sector].weight)
        rest -= sectors[sector++].weight;
    return owed_sector() = sector;
}

void settle() {
    const int sector = owed_sector();
    if (sector < 0 || sector >= sectors.size())
        return;
    // Cleared before the grant, so a repeated call finds nothing owed.
    owed_sector() = nothing_owed;
    DailyAllowances().wheel_spins_left -= 1;
    grant(sectors[sector].type, sectors[sector].count);
}

} // namespace game::Wheel
