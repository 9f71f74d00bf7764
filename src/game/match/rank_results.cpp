/*
 * Shows how a ranked match moved the player on the ladder, for a win and for a defeat. A step
 * comes in already taken; show picks the level view when the level changed and the star view
 * otherwise, through virtual calls that let win and defeat differ in sounds and markers. Both
 * views open through switch_to, which cancels pending calls, so a sound has to be scheduled after
 * the view is open. On a star board the sprite carries the stars that stand still, and separate
 * markers carry those won or lost.
 */
#include "game/match/rank_results.hpp"

#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

REGISTER_BEHAVIOUR(RankModeWin);
REGISTER_BEHAVIOUR(RankModeLose);

namespace {

// Seconds into the star view; its clips keep the same times.
constexpr float star_lands = 1.35f, star_falls = 1;
constexpr int counted_star = 2; ///< the star of the largest board that stands before a count

// The sprite's name holds the board's size and the number of stars lit. Counts past the board are
// cut to it: size 3 with 5 stars gives spr_star3_3.
std::string board_sprite(int size, int lit) {
    return fmt::format("Game/RankLevelAbout/spr_star{}_{}", size, std::clamp(lit, 0, size));
}

void show_level(int level, ui::Image& badge, ui::Text& name, SceneObject& last_tier_name) {
    badge.set_sprite(fmt::format("GameAnimations/RankLevelAbout/spr_rankLevel{}", RankLadder::tier_of(level)));
    show_level_name(level, name, last_tier_name);
}

} // namespace

RankResult::RankResult(std::string_view level_view_field, int jingle)
    : ResultScreen("btn_video", jingle), level_view_(this, level_view_field) {}

void RankResult::show(const RankLadder::Step& step) {
    const int board_size = RankLadder::star_limit(step.level);
    if (step.changed_level())
        SetShowRankSwitch(step.level_before, step.stars_before, step.level, step.stars,
                          RankLadder::star_limit(step.level_before), board_size);
    else
        SetShowStarInfo(step.level, step.stars_before, step.stars, board_size);
}

/// Switching a view off and on plays its clips from the start.
void RankResult::switch_to(SceneObject& view) {
    // Drops a star sound still waiting from an earlier view. A win's video calls show again on the
    // same screen, and the old sound would otherwise play over the new clips.
    cancel_calls();
    level_view_.set_active(false);
    obj_rankShowStarPlus.set_active(false);
    view.set_active(true);
}

void RankResult::SetShowRankSwitch(int nBeforeRank, int nBeforeStarCount, int nNowRank, int nNowStarCount,
                                   int nBeforeStarMax, int nNowStarMax) {
    switch_to(*level_view_);
    spr_rankStarBefore->set_sprite(board_sprite(nBeforeStarMax, nBeforeStarCount));
    spr_rankStarNow->set_sprite(board_sprite(nNowStarMax, nNowStarCount));
    show_level(nBeforeRank, *spr_rankBefore, *text_rankBefore, *spr_textRankBefore);
    show_level(nNowRank, *spr_rankNow, *text_rankNow, *spr_textRankNow);
}

void RankResult::open_star_view(int level, int board_size, int lit_stars) {
    switch_to(*obj_rankShowStarPlus);
    spr_starBgOnlyStar->set_sprite(board_sprite(board_size, lit_stars));
    show_level(level, *spr_nowRankOnlyStar, *text_nowRankOnlyStar, *spr_nowRankNameOnlyStar);
}

void RankResult::count_stars(int stars, SceneObject& marker) {
    spr_starBgOnlyStar.set_active(false);
    text_starCount.set_active(true);
    text_starCount->set_text(fmt::format("x{}", stars));
    put_on_star(marker, counted_star, rect_starPos.size());
}

void RankResult::put_on_star(SceneObject& marker, int star, int board_size) const {
    // A smaller board is centred on the largest, so that of two stars each lies between two places.
    const float first = rect_starPos[0]->local_position().x;
    const float spacing = rect_starPos[1]->local_position().x - first;
    // With five places from -80 to 80 and a board of two, (5 - 2) / 2 = 1.5 places are skipped:
    // the stars come to -80 + 40 * 1.5 = -20 and to 20. The places must be evenly spaced, as only
    // the first two are measured.
    const float places_skipped = static_cast<float>(rect_starPos.size() - board_size) / 2;
    marker.set_local_x(first + spacing * (places_skipped + static_cast<float>(star - 1)));
    marker.set_active(true);
}

void RankResult::OnNextStage() {
    return_to_lobby(GameModeRank);
}

RankModeWin::RankModeWin() : RankResult("obj_rankLevelUp", Sound::AudioGameWin) {}

void RankModeWin::on_start() {
    set_text_ids(TextAry, {"100354", "100355", "100480"});
    DefineData::Ins()->ShowComment();
}

void RankModeWin::setRewardInfo(int nRewardGold, int nRewardExp, int nRewardTicket, int nRewardEnergy) {
    rewards_.show({nRewardGold, nRewardExp, nRewardTicket, nRewardEnergy});
}

void RankModeWin::show(const RankLadder::Step& step) {
    RankResult::show(step);
    // The tier screen reads the level from the game's state and not from the step, so the step
    // must be in the state by now.
    if (step.tier_reward_due())
        open_over_table("RankLevelUp");
}

void RankModeWin::SetShowRankSwitch(int nBeforeRank, int nBeforeStarCount, int nNowRank, int nNowStarCount,
                                    int nBeforeStarMax, int nNowStarMax) {
    RankResult::SetShowRankSwitch(nBeforeRank, nBeforeStarCount, nNowRank, nNowStarCount, nBeforeStarMax, nNowStarMax);
    play_sound(Sound::AudioLevelUp);
}

// Going from 2 stars to 3 opens a board with 2 lit and puts the marker on star 3. The new count
// decides between board and number, so the win that first passes the largest board is already
// shown as a number.
void RankModeWin::SetShowStarInfo(int nNowRank, int nBeforeStarCount, int nNowStarCount, int nNowStarMax) {
    open_star_view(nNowRank, nNowStarMax, nBeforeStarCount);
    call_later("PlayStarPlusSound", star_lands, &RankModeWin::PlayStarPlusSound);
    if (fits_board(nNowStarCount))
        put_on_star(*obj_showStarPlus, nNowStarCount, nNowStarMax);
    else
        count_stars(nNowStarCount, *obj_showStarPlus);
}

void RankModeWin::GetVideoReward() {
    show(RankLadder::win());
}

void RankModeWin::PlayStarPlusSound() {
    play_sound(Sound::AudioStarPlus);
}

RankModeLose::RankModeLose() : RankResult("obj_rankLevelChange", Sound::AudioGameLose) {}

void RankModeLose::on_start() {
    set_text_ids(TextAry, {"100355", "100356", "100481"});
}

void RankModeLose::SetShowStarInfo(int nNowRank, int nBeforeStarCount, int nNowStarCount, int nNowStarMax) {
    open_star_view(nNowRank, nNowStarMax, nNowStarCount);
    call_later("PlayStarDownSound", star_falls, &RankModeLose::PlayStarDownSound);
    // The count before the match decides: with five places, a fall from 6 to 5 still shows x5 and
    // not a full board.
    if (!fits_board(nBeforeStarCount)) {
        spr_starConst.set_active(true);
        return count_stars(nNowStarCount, *obj_showStarChange[0]);
    }
    // At the foot of the ladder nothing is lost, but the defeat looks the same.
    const int lost = std::clamp(nBeforeStarCount - nNowStarCount, 1, obj_showStarChange.size());
    // From 3 stars to 1 the markers go on stars 2 and 3, which the board shows unlit; from 0 to 0
    // one marker still goes on star 1.
    for (int marker = 0; marker < lost; ++marker)
        put_on_star(*obj_showStarChange[marker], nNowStarCount + marker + 1, nNowStarMax);
}

void RankModeLose::GetVideoReward() {
    RankLadder::restore_star();
    obj_plusStar.set_active(true);
}

void RankModeLose::PlayStarDownSound() {
    play_sound(Sound::AudioStarReduce);
}

} // namespace game
