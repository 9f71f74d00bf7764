// Cues that are lent for a time.
#include "engine/core/clock.hpp"
#include "engine/storage/preferences.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"

namespace game {

using engine::DateTime;
using engine::preferences;

namespace {

// Stands for "no end time" both in the store and as the argument that clears one.
constexpr const char* no_limit = "0";
constexpr const char* old_gift_key = "qv_rh5w_new_user_cue_time";

StoredText end_time_of(int row) {
    return {fmt::format("qv_rh5w_user_limit_time_cue_{}", row), no_limit};
}

// Carries the gift cue's end time from its old key to the key of its row. The old key is removed
// even when its text is no time, so the move is not tried again.
void move_old_gift_time() {
    if (!preferences().has(old_gift_key))
        return;
    const std::string old = preferences().get_string(old_gift_key, no_limit);
    if (DateTime::parse(old))
        end_time_of(Tuning::m_nNewPlayerPackageCueIndex) = old;
    else
        log::info("get qv_rh5w_new_user_cue_time is error:'{}' is no time", old);
    preferences().remove(old_gift_key);
}

} // namespace

// An empty `strTime` reads the row's end time, "0" clears it, and a time sets or extends it.
// Writing returns "0", not the new end.
std::string GameManager::UserGetLimitCueTime(int nCueIndex, const std::string& strTime, int nPlusHour, int nPlusMinit) {
    move_old_gift_time();
    const StoredText end = end_time_of(nCueIndex);
    if (end.get() != no_limit && !DateTime::parse(end.get()))
        end.reset_unreadable();
    const bool gift = nCueIndex == m_nNewPlayerPackageCueIndex;
    if (strTime.empty()) {
        if (gift)
            log::info("UserGetLimitCueTime:nCueIndex is{}, end time is {}", nCueIndex, end.get());
        return end;
    }
    if (strTime == no_limit) {
        end = no_limit;
        // An end that is already set is extended and `strTime` then serves only as a signal: an
        // end at 12:00 plus 1 hour 30 minutes becomes 13:30, whatever time was passed.
        if (gift)
            g_nNewPlayerPackageCueOver = 1;
    } else if (const auto from = DateTime::parse(end.get() == no_limit ? strTime : end.get())) {
        end = (*from + (nPlusHour * engine::seconds_per_hour + nPlusMinit * engine::seconds_per_minute)).text();
    }
    return "0";
}

void GameManager::check_cue_time(int row) {
    const Item cue{AwardType::cue, row};
    const auto end = DateTime::parse(UserGetLimitCueTime(row));
    if (!end) {
        // Each owned cue without an end overwrites the grade, so after a full pass the last such
        // row decides it.
        if (cue.owned())
            g_strHighestNoTimeLimitCueRank = cue.grade();
    } else if (engine::wall_clock().now() >= *end) {
        // Cue 0 is equipped before the row is taken away, so that the cue in use is not one that
        // the player has lost.
        if (m_nUseCueIndex == row)
            Item{AwardType::cue, 0}.equip();
        m_bGetCueIndexHas(row, ItemHaveState::NotOwned);
        // Without this the next check would find the same past end and expire the row again.
        UserGetLimitCueTime(row, no_limit);
        std::erase(g_nListTimeCueIndex, row);
    }
}

void GameManager::CheckTimeCueOver(int nCheckIndex) {
    if (nCheckIndex >= 0)
        return check_cue_time(nCheckIndex);
    // The list is rebuilt from the rows still lent after their check, so expired ones drop out.
    g_nListTimeCueIndex.clear();
    for (int row = 0; row < cue_count; ++row) {
        check_cue_time(row);
        if (Item{AwardType::cue, row}.lent())
            g_nListTimeCueIndex.push_back(row);
    }
}

} // namespace game
