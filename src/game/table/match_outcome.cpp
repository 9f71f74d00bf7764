/*
 * Turns the result of a match into pay and a result screen. grant_outcome picks a branch by game
 * mode: a two-player frame only moves the score, a match against the computer pays through
 * match_experience and pay, and a won challenge stage pays a fixed reward and moves the stage
 * index on. grant_lucky_shot stands apart and pays by how near the target's centre the ball
 * stopped. Streaks, scores, the stage index and today's best tier are all kept in the GameManager
 * that state() returns.
 */
#include "game/table/match_outcome.hpp"

#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/table_frame.hpp"
#include "game/table/table_screens.hpp"

namespace game {

namespace {

constexpr int frames_in_a_series = 9;
constexpr Winnings stage_reward{.gold = 2000, .experience = 50};
constexpr Winnings milestone_reward{.gold = 5000, .experience = 100, .tickets = 1, .energy = 1};
constexpr int stages_to_a_milestone = 5;
constexpr int stages_to_a_rating_prompt = 2;
/// How near the centre the ball has to stop for tiers 1 to 3, in ball radii.
constexpr std::array lucky_rings{7.f, 4.f, 2.f};

template <class Row>
int for_this_room(const Row& row) {
    // A level outside the row falls back to the nearest entry and is logged: level 7 in a row of
    // six reads entry 5. The row must not be empty, or the upper bound would be -1.
    const int room = std::clamp(state().g_nAILevel, 0, row.size() - 1);
    if (room != state().g_nAILevel)
        log::warning("Ai level error");
    return row[room];
}

int match_experience(bool won) {
    const GameManager& match = state();
    if (match.nGameMode == GameModeRank)
        return (won ? match.list_rankWinGetExp : match.list_rankLoseGetExp)[RankLadder::tier_of(match.m_nMyRankLevel)];
    if (match.nGameMode == GameModeMatch)
        return for_this_room(won ? match.list_vsMatchWinGetExp : match.list_vsMatchLoseGetExp);
    return for_this_room(won ? match.list_vsAIWinGetExp : match.list_vsAILoseGetExp);
}

void pay(const Winnings& winnings) {
    grant(AwardType::ticket, winnings.tickets);
    grant(AwardType::power, winnings.energy);
    grant(AwardType::exp, winnings.experience);
    grant(AwardType::gold, winnings.gold);
}

void win_against_computer() {
    GameManager& match = state();
    match.myWinRound += 1;
    match.g_nNowWinStreak += 1;
    match.g_nMaxWinStreak = std::max(match.g_nMaxWinStreak.get(), match.g_nNowWinStreak.get());
    // The experience is read here, before RankLadder::win() runs below, so it belongs to the tier
    // in which the match was played.
    const Winnings winnings{.gold = 2 * match.m_nEnterCostGold, .experience = match_experience(true)};
    pay(winnings);
    if (match.nGameMode == GameModeRank)
        table_screens::show_rank_win(winnings, RankLadder::win());
    else
        table_screens::show_win(winnings);
}

void lose_against_computer() {
    state().g_nNowWinStreak = 0;
    pay({.experience = match_experience(false)});
    if (state().nGameMode == GameModeRank)
        table_screens::show_rank_defeat(RankLadder::lose());
    else
        table_screens::show_defeat();
}

void win_stage() {
    GameManager& match = state();
    // Chosen before the index moves on, so stages 5, 10 and 15 pay the milestone. The reference is
    // to a constant, which the increment below cannot change.
    const Winnings& winnings = match.myChallengeIndex % stages_to_a_milestone == 0 ? milestone_reward : stage_reward;
    pay(winnings);
    table_screens::show_win(winnings);
    match.myChallengeIndex += 1;
    DefineData& data = *DefineData::Ins();
    // The counter runs 0, 1, 0, so every second stage win asks for a rating.
    data.chanageCommentTimes = (data.chanageCommentTimes + 1) % stages_to_a_rating_prompt;
    if (data.chanageCommentTimes == 0)
        data.ShowComment();
    match.CheckRankLevelUp();
}

void end_two_player_frame(bool left_won) {
    GameManager& match = state();
    ++(left_won ? match.m_nLocalDoubleLeftWin : match.m_nLocalDoubleRightWin);
    // All nine frames are played even if one side can no longer be caught: 5 to 3 makes eight and
    // goes on, 5 to 4 ends the series.
    if (match.m_nLocalDoubleLeftWin + match.m_nLocalDoubleRightWin < frames_in_a_series)
        return table_screens::show_frame_winner(left_won ? 1 : 2);
    table_screens::show_win({});
    match.draw_second_players_head();
}

} // namespace

void grant_outcome(bool won) {
    GameManager& match = state();
    match.CheckTimeCueOver(-1);
    if (match.nGameMode == GameModeLocalDouble)
        end_two_player_frame(won);
    else if (match.against_computer())
        won ? win_against_computer() : lose_against_computer();
    else if (!won)
        table_screens::show_defeat();
    else if (match.nGameMode == GameModeChallenge)
        win_stage();
    else
        table_screens::show_win({});
}

void grant_lucky_shot(Vec3 ball) {
    GameManager& match = state();
    const float distance = glm::distance(ball, match.list_luckyShootTargetCenter);
    const auto inside = [&](float ring) { return distance < ring * ball_radius; };
    const auto tier = static_cast<int>(std::ranges::count_if(lucky_rings, inside));
    const int best = match.g_nTodayLuckyShootGetReawrdCount;
    // A tier already paid today pays nothing. The failure prompt is left out when the ball reached
    // the innermost ring.
    if (tier <= best) {
        if (tier < std::ssize(lucky_rings))
            mode_signals().lucky_prompt.emit(LuckyTargetPromptType::Failure, {});
        return;
    }
    std::array<bool, lucky_rings.size()> paid{};
    // Rewards lie in pairs of type and amount. With best 1, a ball 3 radii away is inside the
    // rings of 7 and 4, so tier is 2 and only the pair at 2 and 3 is paid.
    for (int due = best; due < tier; ++due) {
        const auto& rewards = match.list_luckyShootTargetReward;
        grant(static_cast<AwardType>(rewards[2 * due]), rewards[2 * due + 1]);
        paid.at(static_cast<std::size_t>(due)) = true;
    }
    match.g_nTodayLuckyShootGetReawrdCount = tier;
    mode_signals().lucky_prompt.emit(LuckyTargetPromptType::Success, paid);
}

} // namespace game
