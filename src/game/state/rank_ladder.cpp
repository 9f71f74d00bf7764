/*
 * Moves the player's rank level and stars up and down, and pays each tier's reward once. win() and
 * lose() work out the new position and write it through move_to(), whose Step also keeps the old
 * one. From that Step a caller learns whether a reward is due, and take_tier_reward() then grants
 * it.
 */
#include "game/state/rank_ladder.hpp"

#include "game/state/game_manager.hpp"

namespace game::RankLadder {

namespace {

constexpr int two_stars_lost_from = 15, three_stars_lost_from = 25; // levels

StoredInt reward_taken(int tier) {
    return {fmt::format("qv_dorvu_rank_level_reward_{}", tier)};
}

Step move_to(int level, int stars) {
    GameManager& game = state();
    const Step step{game.m_nMyRankLevel, game.m_nMyRankExp, level, stars};
    game.m_nMyRankLevel = level;
    game.m_nMyRankExp = stars;
    return step;
}

} // namespace

// The last tier borrows the limit of tier 5, as its own entry in the table is 0.
int star_limit(int level) {
    return Tuning::list_rankLevelUpNeedExp[std::min(tier_of(level), last_tier - 1)];
}

std::string level_text(int level) {
    const std::string& tier = state().list_strMyRankName.at(static_cast<std::size_t>(tier_of(level)));
    return tier + std::string(Tuning::list_strMyRankPlus[level % levels_per_tier]);
}

Colour level_colour(int level) {
    return Colour::hex(Tuning::list_strMyRankColor[tier_of(level)]);
}

bool Step::tier_reward_due() const {
    return tier_of(level) > tier_of(level_before) && reward_taken(tier_of(level)) == 0;
}

Step win() {
    const int level = state().m_nMyRankLevel;
    const int stars = std::min<int>(state().m_nMyRankExp, INT_MAX - 1) + 1;
    // The board must overflow before the level rises: at level 4, with a limit of 2, a third star
    // gives level 5 with 1 star.
    return tier_of(level) < last_tier && stars > star_limit(level) ? move_to(level + 1, 1) : move_to(level, stars);
}

Step lose() {
    const int level = state().m_nMyRankLevel;
    const int stars = state().m_nMyRankExp - 1 - (level >= two_stars_lost_from) - (level >= three_stars_lost_from);
    // A shortfall is taken from the board below: level 15 with 1 star gives 1 - 2 = -1, so level
    // 14 with -1 + 5 = 4.
    return stars < 0 && level > 0 ? move_to(level - 1, stars + star_limit(level - 1))
                                  : move_to(level, std::max(stars, 0));
}

void restore_star() {
    state().m_nMyRankExp += 1;
}

std::optional<Item> tier_item(int tier) {
    const auto kind = static_cast<AwardType>(Tuning::list_rankLevelUpRewardType[tier]);
    return is_item(kind) ? Item::by_id(kind, Tuning::list_rankLevelUpRewardPropIndex[tier]) : std::nullopt;
}

void take_tier_reward(int tier) {
    if (reward_taken(tier) != 0)
        return;
    // Marked before the grants, so that a repeated call pays nothing more.
    reward_taken(tier) = 1;
    if (const auto item = tier_item(tier))
        item->grant();
    grant(AwardType::gold, Tuning::list_rankLevelUpRewardGold[tier]);
    grant(AwardType::diamond, Tuning::list_rankLevelUpRewardDiamond[tier]);
    grant(AwardType::ticket, Tuning::list_rankLevelUpRewardTicket[tier]);
}

} // namespace game::RankLadder
