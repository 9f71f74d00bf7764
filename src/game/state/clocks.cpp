/*
 * Measures days and energy against stored wall clock times. A day stamp holds a midnight, so it
 * falls due with the calendar day and not 24 hours after use. Energy is not counted by a running
 * timer: `spend` notes when the count leaves the limit, and `catch_up` later grants the points
 * earned since.
 */
#include "game/state/clocks.hpp"

#include "engine/core/clock.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"

namespace game {

using engine::DateTime;
using engine::wall_clock;

namespace {

std::optional<DateTime> read_time(const StoredText& stored) {
    const auto time = DateTime::parse(stored.get());
    if (!time && stored.get() != "0")
        stored.reset_unreadable();
    return time;
}

StoredText restore_start() {
    return {"qv_dorvu_energy_restore_time", "0"};
}

} // namespace

bool DayStamp::due() const {
    const auto day = read_time(stored_);
    return !day || wall_clock().now().days_since(*day) >= 1;
}

void DayStamp::stamp() const {
    stored_ = wall_clock().now().midnight().text();
}

bool DayStamp::renew() const {
    const bool was_due = due();
    if (was_due)
        stamp();
    return was_due;
}

bool EnergyClock::full() {
    return state().myEnergy >= Tuning::m_nEnergyRestoreLimit;
}

bool EnergyClock::spend() {
    if (state().myEnergy <= 0)
        return false;
    // Only the step down from the limit sets the start; doing so at each spend would throw away
    // the progress towards the next point.
    if (state().myEnergy == Tuning::m_nEnergyRestoreLimit)
        restore_start() = wall_clock().now().text();
    grant(AwardType::power, -1);
    return true;
}

int EnergyClock::catch_up() {
    if (full())
        return 0;
    const double missing = double{Tuning::m_nEnergyRestoreLimit} - state().myEnergy;
    auto start = read_time(restore_start());
    if (start && *start > wall_clock().now()) // the clock was set back: the point under way starts again now
        restore_start() = (start = wall_clock().now())->text();
    const double elapsed = start ? wall_clock().now() - *start : missing * period;
    const double points = std::clamp(std::floor(elapsed / period), 0.0, missing);
    if (points > 0)
        grant(AwardType::power, std::llround(points));
    if (full())
        return 0;
    // The start moves by whole points, which keeps the remainder: with a period of 300 and 700
    // seconds elapsed, 2 points are granted, the start moves by 600 and 200 is returned.
    if (points > 0)
        restore_start() = (*start + points * period).text();
    return static_cast<int>(std::min<double>(period - std::floor(elapsed - points * period), INT_MAX));
}

} // namespace game
