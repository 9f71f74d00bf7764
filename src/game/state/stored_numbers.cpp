#include "game/state/stored_numbers.hpp"

#include "engine/core/clock.hpp"
#include "game/state/define_data.hpp"
#include "game/state/tuning.hpp"

#include <algorithm>
#include <unordered_map>

namespace game::stored_numbers {

namespace {

enum class Form {
    Integer, ///< within its bounds
    Whole,   ///< decimal digits of any length
    Decimal, ///< a number as decimal text
    Time,    ///< a date and time, or "0" for none
    Text,    ///< any text
};

struct Stored {
    std::string_view key;
    Form form = Form::Integer;
    StoredRange range{};
    bool prefix = false; ///< the key is followed by a row or a number
};

constexpr StoredRange counted{0, INT_MAX};
constexpr StoredRange flag{0, 1};
constexpr StoredRange row_or_none{-1, INT_MAX};
constexpr StoredRange owned{0, 2}; ///< `ItemHaveState`

constexpr Stored whole(std::string_view key) {
    return {key, Form::Whole};
}
constexpr Stored time(std::string_view key, bool prefix = false) {
    return {key, Form::Time, {}, prefix};
}

constexpr std::array table{
    // Purses and the venue's money.
    whole(gold),
    Stored{"qv_dorvu_diamond", Form::Integer, counted},
    Stored{"qv_dorvu_ticket", Form::Integer, counted},
    Stored{"qv_dorvu_energy", Form::Integer, counted},
    whole(bill),
    whole(bill_made),
    whole(bill_storage),
    whole(bills_owed),
    Stored{room_time, Form::Decimal},
    Stored{bill_output, Form::Decimal},
    Stored{"VenueOwedGold", Form::Integer, counted},
    Stored{"VenueOwedTickets", Form::Integer, counted},
    Stored{"VenueOwedRoom", Form::Integer, counted},
    // The profile.
    Stored{"qv_dorvu_nickname", Form::Text},
    Stored{"qv_dorvu_headindex", Form::Integer, {0, Tuning::head_count - 1}},
    Stored{"qv_dorvu_language"}, // any other setting follows the device
    Stored{"qv_dorvu_music", Form::Integer, flag},
    Stored{"qv_dorvu_sound", Form::Integer, flag},
    Stored{"qv_dorvu_vibrate", Form::Integer, flag},
    Stored{"qv_dorvu_shoot_left", Form::Integer, flag},
    Stored{"qv_dorvu_account_level", Form::Integer, {0, Tuning::top_account_level}},
    Stored{"qv_dorvu_account_exp", Form::Integer, {0, Tuning::list_accountLevelUpNeedExp.back()}},
    Stored{"qv_dorvu_rank_level", Form::Integer, {0, Tuning::top_rank_level}},
    Stored{"qv_dorvu_rank_exp", Form::Integer, counted},
    Stored{"qv_dorvu_winround", Form::Integer, counted},
    Stored{"qv_dorvu_totalround", Form::Integer, counted},
    Stored{"qv_dorvu_now_win_streak", Form::Integer, counted},
    Stored{"qv_dorvu_max_win_streak", Form::Integer, counted},
    Stored{"qv_dorvu_challenge_index", Form::Integer, counted},
    Stored{"qv_dorvu_canexchange", Form::Integer, counted},
    Stored{"qv_dorvu_lucky_target_shoot_count", Form::Integer, counted},
    Stored{"qv_dorvu_lucky_target_reward_count", Form::Integer, counted},
    Stored{"qv_dorvu_luckytargetindex", Form::Integer, counted},
    Stored{"qv_dorvu_can_get_bill", Form::Integer, counted},
    Stored{"qv_rh5w_new_user_cue_over", Form::Integer, flag},
    // Items: what is owned, and what is in use.
    Stored{"UseCueIndex", Form::Integer, {0, Tuning::cue_count - 1}},
    Stored{"UseTableIndex", Form::Integer, {0, Tuning::table_count - 1}},
    Stored{"UseShootSpecialIndex", Form::Integer, {0, Tuning::effect_count - 1}},
    Stored{"UseInHoleSpecialIndex", Form::Integer, {0, Tuning::effect_count - 1}},
    Stored{"HasCueIndex", Form::Integer, owned, true},
    Stored{"HasTableIndex", Form::Integer, owned, true},
    Stored{"HasShootSpecialIndex", Form::Integer, owned, true},
    Stored{"HasInHoleSpecialIndex", Form::Integer, owned, true},
    time("qv_rh5w_user_limit_time_cue_", true),
    Stored{"qv_dorvu_video_cue_index_", Form::Integer, row_or_none, true},
    Stored{"qv_dorvu_video_cue_end_index", Form::Integer, row_or_none},
    Stored{"qv_dorvu_free_cue_free_count", Form::Integer, counted},
    // Daily allowances and rewards taken.
    Stored{"qv_dorvu_get_daily_package", Form::Integer, counted},
    Stored{"qv_dorvu_get_free_gold_count", Form::Integer, counted},
    Stored{"qv_dorvu_lucky_turn_count", Form::Integer, counted},
    Stored{"lucky_turn_owed_sector", Form::Integer, row_or_none},
    Stored{"qv_dorvu_get_level_package_", Form::Integer, counted, true},
    Stored{"qv_dorvu_rank_level_reward_", Form::Integer, counted, true},
    Stored{"qv_dorvu_sign_day", Form::Integer, counted},
    Stored{"qv_dorvu_sign_cue_is_get", Form::Integer, counted},
    Stored{"qv_get_free_diamond", Form::Integer, counted},
    // Times.
    time("qv_dorvu_energy_restore_time"),
    time("qv_dorvu_first_login_date"),
    time("qv_dorvu_last_sign_date"),
    time("qv_dorvu_refresh_lucky_shoot_time"),
    time("qv_dorvu_saverefreshtime"),
    time("qv_dorvu_get_daily_refresh_time"),
    time("qv_dorvu_get_free_gold_refresh_time"),
    time("qv_dorvu_lucky_turn_refresh_time"),
    time("qv_dorvu_free_diamond_time"),
    time("qv_dorvu_refresh_video_cue"),
    whole("LeaveTime"),
    Stored{"elapsedTime", Form::Integer, counted},
    // The venue's bonuses, rooms and flags.
    Stored{"PlayerRoomAim", Form::Integer, counted},
    Stored{"PlayerRoomRotate", Form::Integer, counted},
    Stored{"PlayerRoomPower", Form::Integer, counted},
    Stored{"ShowSwitchBallRoomIndex", Form::Integer, counted},
    Stored{"NowRolepathIndex", Form::Integer, counted},
    Stored{"IsOnClickMoneyBtn", Form::Integer, counted},
    Stored{"IsTodayComment", Form::Integer, counted},
    Stored{"isCommentSuccess", Form::Integer, counted},
    Stored{"ConsecutiveCommentDays", Form::Integer, counted},
};

/// Every stored integer is read through here, many times a frame.
const Stored* find(std::string_view key) {
    static const auto exact = [] {
        std::unordered_map<std::string_view, const Stored*> keys;
        for (const Stored& stored : table)
            if (!stored.prefix)
                keys.emplace(stored.key, &stored);
        return keys;
    }();
    if (const auto found = exact.find(key); found != exact.end())
        return found->second;
    const auto found =
        std::ranges::find_if(table, [&](const Stored& stored) { return stored.prefix && key.starts_with(stored.key); });
    return found == table.end() ? nullptr : &*found;
}

bool text_readable(Form form, std::string_view text) {
    switch (form) {
    case Form::Whole: return StoredBig::readable(text);
    case Form::Decimal: return StoredFloat::readable(text);
    case Form::Time: return text == "0" || engine::DateTime::parse(text).has_value();
    default: return true;
    }
}

[[maybe_unused]] const bool ranges_set = (set_stored_ranges(range_of), true);

} // namespace

bool readable(std::string_view key, const engine::StoredValue& value) {
    const Stored* stored = find(key);
    if (!stored)
        return true;
    if (const int* number = std::get_if<int>(&value))
        return stored->form == Form::Integer && *number >= stored->range.least && *number <= stored->range.most;
    return stored->form != Form::Integer && text_readable(stored->form, std::get<std::string>(value));
}

StoredRange range_of(std::string_view key) {
    const Stored* stored = find(key);
    return stored && stored->form == Form::Integer ? stored->range : StoredRange{};
}

} // namespace game::stored_numbers
