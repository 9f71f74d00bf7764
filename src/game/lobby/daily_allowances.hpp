#pragma once

#include "game/state/clocks.hpp"

namespace game {

/// What the player gets anew each day, and the days on which each was last refilled.
struct DailyAllowances {
    static constexpr int exchanges_a_day = 10;
    static constexpr int free_gold_a_day = 5;
    static constexpr int wheel_spins_a_day = 50;

    StoredInt daily_package_taken{"qv_dorvu_get_daily_package"};
    StoredInt free_gold_left{"qv_dorvu_get_free_gold_count", free_gold_a_day};
    StoredInt wheel_spins_left{"qv_dorvu_lucky_turn_count", wheel_spins_a_day};

    DayStamp first_login{"qv_dorvu_first_login_date"};
    DayStamp last_sign_in{"qv_dorvu_last_sign_date"};
    DayStamp lucky_shot_day{"qv_dorvu_refresh_lucky_shoot_time"};
    DayStamp exchange_day{"qv_dorvu_saverefreshtime"};
    DayStamp package_day{"qv_dorvu_get_daily_refresh_time"};
    DayStamp free_gold_day{"qv_dorvu_get_free_gold_refresh_time"};
    DayStamp wheel_day{"qv_dorvu_lucky_turn_refresh_time"};

    /// Refills whatever is due; the first lobby of all refills everything.
    void refresh() const;
};

/// 1 once the one-time package of an account level has been taken.
inline StoredInt level_package_taken(int level) {
    return {"qv_dorvu_get_level_package_" + std::to_string(level)};
}

/// The daily package, or that of a level reached, has not been taken.
bool level_gift_waiting();

} // namespace game
