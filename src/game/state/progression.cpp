// Account levels, the player's shot values and the opponent's allowance for the player.
#include "game/state/game_manager.hpp"
#include "game/state/rank_ladder.hpp"
#include "game/state/shot_bonus.hpp"

namespace game {

namespace {

// Points of cue and bonus become a length: 100 + 25 points give 2.0.
constexpr float line_length_per_point = 0.016f;
constexpr int base_spin = 40;
constexpr std::array win_rate_steps{0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
constexpr std::array wealth_steps{500'000, 5'000'000, 20'000'000, 99'999'999};
constexpr int lowest_ai_offset = -2;

} // namespace

// The item's index is part of the key, as in "HasCueIndex3", so renumbering items would reassign
// what players own.
int Profile::ownership(const std::string& prefix, int index, int have) {
    const StoredInt stored(prefix + std::to_string(index));
    if (have == -1)
        return stored;
    stored = have;
    return 0;
}

void Profile::after_experience() {
    state().CheckAccountLevelUp();
}

void GameManager::CheckAccountLevelUp() {
    const int next = m_nMyAccountLevel + 1;
    if (next > top_account_level || m_nMyAccountExp < list_accountLevelUpNeedExp[next])
        return;
    // The level must rise before the experience falls, because that write calls this method again.
    // With needs of 100 and 150 and 270 points, the outer call leaves 170 and the nested one 20,
    // two levels up. The nested call announces its level first.
    m_nMyAccountLevel = next;
    m_nMyAccountExp -= list_accountLevelUpNeedExp[next]; // which checks for the level after
    if (hooks.account_level_rose.heard())
        hooks.account_level_rose.emit();
    else
        g_bNeedShowLevelUp = true;
}

// Rises one level per call and carries the rest over: 5 stars against a need of 3 leave 2. At the
// top level stars just add up.
void GameManager::CheckRankLevelUp() {
    const int need = list_rankLevelUpNeedExp[RankLadder::tier_of(m_nMyRankLevel)];
    if (m_nMyRankExp < need || m_nMyRankLevel >= top_rank_level)
        return;
    m_nMyRankExp -= need;
    m_nMyRankLevel += 1;
}

// Copies values out of the equipped cue and the bonuses, so it must run again after either
// changes.
void GameManager::InitPlayerProperty() {
    const CueAttribute& cue = listCueAttribute.at(m_nUseCueIndex);
    const ShotBonus bonus = ShotBonus::total();
    playerLimitTime = bonus.time + static_cast<float>(cue.nTime);
    m_nCuePower = cue.nStrength;
    m_nTotalLineLength = static_cast<float>(cue.nLineLength + bonus.aim) * line_length_per_point;
    g_bUseSuperLine = false;
    m_fPlusSideToCueBallAngle = static_cast<float>(cue.nSide + bonus.spin + base_spin);
}

// Ranges from -2 to 7. With 11 wins in 20 games the rate of 0.55 passes three steps, and 6,000,000
// gold passes two, giving -2 + 3 + 2 = 3.
int GameManager::FixAiLevel() {
    // Before the first game there is no rate, which passes every step.
    const auto passed = [this](float step) {
        return myTotalRound == 0 || static_cast<float>(myWinRound) / static_cast<float>(myTotalRound) > step;
    };
    return lowest_ai_offset +
           static_cast<int>(std::ranges::count_if(win_rate_steps, passed) +
                            std::ranges::count_if(wealth_steps, [this](int gold) { return has_gold(gold); }));
}

void GameManager::start_local_series() {
    m_nLocalDoubleLeftWin = m_nLocalDoubleRightWin = 0;
    draw_second_players_head();
}

void GameManager::draw_second_players_head() {
    const int drawn = dice().integer(0, head_count - 1);
    // Skips the player's own head: with head 3, a draw of 2 stays and a draw of 3 becomes 4.
    rivalHeadIndex = drawn < myHeadIndex ? drawn : drawn + 1;
}

// Lasts until `InitPlayerProperty` writes the cue's own strength again.
void GameManager::TestSetCueMaxStep() {
    m_nCuePower = g_nCueMaxPower;
    hooks.cue_power_changed.emit();
}

} // namespace game
