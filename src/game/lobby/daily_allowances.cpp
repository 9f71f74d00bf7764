#include "game/lobby/daily_allowances.hpp"

#include "game/state/game_manager.hpp"

namespace game {

namespace {

/// Stamps a day that is due or is made so, and says whether it was.
bool turns(const DayStamp& day, bool forced) {
    if (forced)
        day.stamp();
    return forced || day.renew();
}

} // namespace

void DailyAllowances::refresh() const {
    GameManager& game = state();
    const bool first = first_login.never() && first_login.renew();
    if (turns(lucky_shot_day, first)) {
        game.g_nTodayLuckyShootGetReawrdCount = 0;
        game.g_nTodayLuckyShootCount = 1;
    }
    if (turns(exchange_day, first))
        game.myCanExchangeCount = exchanges_a_day;

    // Each of these three also refills when the one before it has.
    const bool new_package = turns(package_day, first);
    if (new_package)
        daily_package_taken = 0;
    const bool new_gold = turns(free_gold_day, new_package);
    if (new_gold)
        free_gold_left = free_gold_a_day;
    if (turns(wheel_day, new_gold))
        wheel_spins_left = wheel_spins_a_day;
}

bool level_gift_waiting() {
    for (int level = 1; level <= state().m_nMyAccountLevel; ++level)
        if (level_package_taken(level) == 0)
            return true;
    return DailyAllowances().daily_package_taken == 0;
}

} // namespace game
