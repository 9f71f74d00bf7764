#include "game/state/stored_numbers.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/save_files.hpp"
#include "game/state/define_data.hpp"
#include "game/state/json_manager.hpp"
#include "game/state/tuning.hpp"

#include <algorithm>
#include <unordered_map>

namespace game::stored_numbers {

namespace {

enum class Form {
    Integer,  ///< within its bounds
    Whole,    ///< decimal digits, as many as `StoredBig` takes
    Decimal,  ///< a number as decimal text
    Time,     ///< a date and time, a date, or "0" for none
    Day,      ///< a date alone
    Digits,   ///< exactly `length` decimal digits
    Hex,      ///< exactly `length` hexadecimal digits, as the game's digests and tokens are written
    Bytes,    ///< exactly `length` bytes of any kind
    Text,     ///< UTF-8 of at most `length` bytes
    SaveText, ///< the text of one of the venue's save files
};

struct Stored {
    std::string_view key;
    Form form = Form::Integer;
    StoredRange range{};
    bool prefix = false;    ///< the key is followed by a row, a number or a name
    std::size_t length = 0; ///< of `Digits`, `Hex`, `Bytes` and `Text`
    bool or_empty = false;  ///< an empty text is also written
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
constexpr Stored flag_of(std::string_view key) {
    return {key, Form::Integer, flag};
}
constexpr Stored hex(std::string_view key, std::size_t digits, bool or_empty = false) {
    return {key, Form::Hex, {}, false, digits, or_empty};
}

constexpr std::size_t nickname_digits = 4;    ///< as the lobby draws it
constexpr std::size_t token_digits = 2 * 16;  ///< the device's id and the salt: 16 random bytes
constexpr std::size_t digest_digits = 2 * 32; ///< a slow digest of a name or an id
constexpr std::size_t birth_date_bytes = 8;   ///< yyyyMMdd, as cut from the id that the player typed
constexpr std::size_t longest_old_text = 64;  ///< a date and time is 19
constexpr std::size_t user_id_digits = 15;    ///< the content server's user id, as the game's own default is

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
    Stored{"qv_dorvu_nickname", Form::Digits, {}, false, nickname_digits},
    Stored{"qv_selkwarth_head_index", Form::Integer, {0, Tuning::head_count - 1}},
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
    Stored{"qv_dorvu_gold", Form::Integer}, // of older versions, moved to the text of gold at start
    // Consent, the real-name check and the device.
    flag_of("qv_rh5w_agree_privacy"),
    Stored{"qv_rh5w_is_audlt", Form::Integer, {0, 2}}, // `RealNameState`
    Stored{"qv_rh5w_user_age", Form::Integer, counted},
    Stored{"qv_rh5w_player_birthday", Form::Bytes, {}, false, birth_date_bytes},
    flag_of("RealNamePass"),
    flag_of("User_CanGetRealNameReward"),
    hex("real_name_salt", token_digits),
    hex("ubj_underage_name", digest_digits),
    hex("ubj_underage_id", digest_digits),
    hex("ubj_first_check_by_country_name", digest_digits),
    hex("ubj_first_check_by_country_id", digest_digits),
    hex("ubj_second_check_by_country_name", digest_digits, true),
    hex("ubj_second_check_by_country_id", digest_digits, true),
    hex("device/unique-id", token_digits),
    Stored{"WK_Game_User_Id", Form::Digits, {}, false, user_id_digits},
    flag_of("Fask"),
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
    Stored{"qv_rh5w_new_user_cue_time", Form::Text, {}, false, longest_old_text}, // of older versions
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
    time("recordTimeStampKey"),
    Stored{"LastResetDate", Form::Day},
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
    flag_of("Toogle2ValueMax"),
    flag_of("Toogle3ValueMax"),
    flag_of("Toogle4ValueMax"),
    flag_of("Toogle5ValueMax"),
    flag_of("Toogle2AllMax"),
    flag_of("Toogle3AllMax"),
    flag_of("Toogle4AllMax"),
    flag_of("Toogle5AllMax"),
    // The save files' texts, and those that have yet to reach their files.
    Stored{engine::SaveFiles::text_prefix, Form::SaveText, {}, true},
    Stored{engine::SaveFiles::pending_prefix, Form::Integer, {1, 1}, true},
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

bool all_of(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == text.npos;
}

bool text_readable(const Stored& stored, std::string_view text) {
    if (stored.or_empty && text.empty())
        return true;
    const bool fits = text.size() == stored.length;
    switch (stored.form) {
    case Form::Whole: return StoredBig::readable(text);
    case Form::Decimal: return StoredFloat::readable(text);
    case Form::Time: return text == "0" || engine::DateTime::parse(text).has_value();
    case Form::Day: {
        const auto day = engine::DateTime::parse(text);
        return day && day->date_text() == text;
    }
    case Form::Digits: return fits && all_of(text, "0123456789");
    case Form::Hex: return fits && all_of(text, "0123456789abcdef");
    case Form::Bytes: return fits;
    case Form::Text: return text.size() <= stored.length && engine::is_utf8(text);
    case Form::SaveText: return JsonManager::readable(text);
    case Form::Integer: break;
    }
    return false;
}

[[maybe_unused]] const bool ranges_set = (set_stored_ranges(range_of), true);

} // namespace

bool readable(std::string_view key, const engine::StoredValue& value) {
    const Stored* stored = find(key);
    if (!stored)
        return true;
    if (const int* number = std::get_if<int>(&value))
        return stored->form == Form::Integer && *number >= stored->range.least && *number <= stored->range.most;
    return stored->form != Form::Integer && text_readable(*stored, std::get<std::string>(value));
}

bool has_form(std::string_view key) {
    return find(key) != nullptr;
}

std::vector<std::string> keys_with_forms() {
    std::vector<std::string> keys;
    keys.reserve(table.size());
    for (const Stored& stored : table)
        keys.push_back(std::string(stored.key) + (stored.prefix ? "…" : ""));
    return keys;
}

StoredRange range_of(std::string_view key) {
    const Stored* stored = find(key);
    return stored && stored->form == Form::Integer ? stored->range : StoredRange{};
}

} // namespace game::stored_numbers
