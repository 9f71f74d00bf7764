/*
 * Adds up the cue bonuses of the account level and the venue, and measures progress towards the
 * next account level. The level indexes the tuning tables directly, so one outside 0 to 15 throws.
 */
#include "game/state/shot_bonus.hpp"

#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"

namespace game {

ShotBonus ShotBonus::of_level(int level) {
    return {Tuning::list_accountLevelPlusLineLength[level], Tuning::list_accountLevelPlusStrength[level],
            Tuning::list_accountLevelPlusSide[level], static_cast<float>(Tuning::list_accountLevelPlusTime[level])};
}

ShotBonus ShotBonus::of_venue() {
    const DefineData& venue = *DefineData::Ins();
    return {venue.PlayerRoomAim, venue.PlayerRoomPower, venue.PlayerRoomRotate, venue.PlayerRoomTime};
}

ShotBonus ShotBonus::total() {
    const ShotBonus level = of_level(state().m_nMyAccountLevel), venue = of_venue();
    return {level.aim + venue.aim, level.power + venue.power, level.spin + venue.spin, level.time + venue.time};
}

void ShotBonus::show(const FieldList<ui::Text>& texts) const {
    texts[0]->set_number(aim);
    texts[1]->set_number(power);
    texts[2]->set_number(spin);
    // Four significant digits without trailing zeros, so 2.5 shows as "2.5" and 10 as "10".
    texts[3]->set_text(fmt::format("{:.4g}", time));
}

int experience_needed() {
    // At level 3 this is entry 4, 3000. Entry 0, which is 0, is never reached from level 0 up, so
    // experience_share() does not divide by zero.
    return Tuning::list_accountLevelUpNeedExp[std::min(state().m_nMyAccountLevel + 1, Tuning::top_account_level)];
}

float experience_share() {
    return std::clamp(static_cast<float>(state().m_nMyAccountExp) / static_cast<float>(experience_needed()), 0.f, 1.f);
}

} // namespace game
