/*
 * Shows how a match ended and leads the players on from there. The win and defeat screens build on
 * ResultScreen, which they give a video button and a sound, while the screen between two-player
 * frames stands alone. Where the buttons lead depends on the shared game mode: a challenge replays
 * through the energy check, a room returns to its list, and a two-player series goes on or starts
 * afresh. The series score lives in the shared state, so it outlasts the screens that show it.
 */
#include "game/match/match_results.hpp"

#include "engine/core/text_format.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/clocks.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

REGISTER_BEHAVIOUR(CongratulationWin);
REGISTER_BEHAVIOUR(failedLose);
REGISTER_BEHAVIOUR(LocalDoubleResult);

namespace {

/// An opponent's room or a match room: of these modes, the only ones with a name, a fee and a list to return to.
bool in_a_room() {
    return state().nGameMode == GameModeAiLevel || state().nGameMode == GameModeMatch;
}

// Also activates the label's parent, so label and frame appear together; outside a room both are
// left as they are.
void name_the_room(ui::Text& name) {
    if (!in_a_room())
        return;
    name.set_text_id(room_name_id());
    name.object().parent()->set_active(true);
}

void return_to_room_list() {
    return_to_lobby(in_a_room() ? state().nGameMode : GameModeNone);
}

/// With no energy it only offers some: the player presses again after buying.
void play_stage() {
    UIManager& table = *UIManager::Instance();
    // Brings the energy up to date before it is read, so that the test does not turn the player
    // away on an old figure.
    EnergyClock::catch_up();
    if (state().myEnergy > 0)
        table.restartGame();
    else
        table.GetUI("DialogBuyEnergy");
}

// The same amount goes to the display and to the grant, so what the player sees is what is paid.
void pay_for_video(int gold) {
    GetReward::show(UIManager::Instance()->object(), static_cast<int>(AwardType::gold), gold);
    grant(AwardType::gold, gold);
}

void show_series_score(ui::Text& left, ui::Text& right) {
    left.set_number(state().m_nLocalDoubleLeftWin);
    right.set_number(state().m_nLocalDoubleRightWin);
}

} // namespace

// The base class is told the name of the video button, which differs between the two layouts:
// btn_videoReward here and btn_video on the defeat screen.
CongratulationWin::CongratulationWin() : ResultScreen("btn_videoReward", Sound::AudioGameWin) {}

void CongratulationWin::on_create() {
    ResultScreen::on_create();
    set_text_ids(TextAry, {"100304", "100305", "100471"});
    name_the_room(*text_gameType);
    if (!in_a_room())
        withdraw_video();
    if (state().nGameMode == GameModeLocalDouble)
        show_series();
}

void CongratulationWin::show_series() {
    show_lettering(*spr_title, "spr_result_title_over");
    btn_nextStage.object().at<ui::Text>("text_nextStage").set_text_id("100306");
    obj_scoreBg.set_active(true);
    show_series_score(*text_leftWinCount, *text_rightWinCount);
}

void CongratulationWin::on_start() {
    if (state().has_opponent() || state().nGameMode == GameModeStageEditor)
        DefineData::Ins()->ShowComment();
}

// Must be called before the video reward is claimed: the gold is remembered here for
// GetVideoReward, and without it the video pays 0. Only the gold is kept, so a win of 500 gold
// with some experience pays just 500 more for the video.
void CongratulationWin::setRewardInfo(int nRewardGold, int nRewardExp, int nRewardTicket, int nRewardEnergy) {
    gold_ = nRewardGold;
    rewards_.show({nRewardGold, nRewardExp, nRewardTicket, nRewardEnergy});
}

void CongratulationWin::OnNextStage() {
    GameManager& match = state();
    if (match.nGameMode == GameModeChallenge)
        return play_stage();
    if (match.nGameMode != GameModeLocalDouble)
        return return_to_room_list();
    // The win screen closes a series, so both tallies go back to 0 before the next one begins.
    // LocalDoubleResult does not do this, since its frames belong to the same series.
    match.m_nLocalDoubleLeftWin = match.m_nLocalDoubleRightWin = 0;
    play_again();
}

void CongratulationWin::GetVideoReward() {
    pay_for_video(gold_);
}

failedLose::failedLose() : ResultScreen("btn_video", Sound::AudioGameLose) {}

void failedLose::on_create() {
    ResultScreen::on_create();
    name_the_room(*text_gameType);
    // Elsewhere the stored fee is that of some earlier match.
    if (!in_a_room())
        withdraw_video();
}

void failedLose::on_start() {
    // Only the second text depends on the mode: a challenge gets 100309, the others 100308.
    set_text_ids(TextAry, {"100307", state().nGameMode == GameModeChallenge ? "100309" : "100308", "100482"});
}

void failedLose::OnNextStage() {
    if (state().nGameMode == GameModeChallenge)
        play_stage();
    else
        return_to_room_list();
}

void failedLose::GetVideoReward() {
    // The stored fee is meaningful only in a room, which is why on_create withdraws the video
    // elsewhere.
    pay_for_video(state().m_nEnterCostGold);
}

void LocalDoubleResult::on_create() {
    btn_close->on_click(this, &LocalDoubleResult::OnExitGameClick);
    btn_exitGame->on_click(this, &LocalDoubleResult::OnExitGameClick);
    btn_nextGame->on_click(this, &LocalDoubleResult::OnNextClick);
    show_series_score(*text_leftWinCount, *text_rightWinCount);
    UIManager::Instance()->refreshTitle();
    fit_to_long_screen(object());
}

void LocalDoubleResult::on_start() {
    set_text_ids(TextAry, {"100283", "", "100285", "100286", "100287"});
    DefineData::Ins()->ShowComment();
}

// The number is printed as it is but indexes the marks from 0, so it must be 1 or 2: 2 prints as 2
// and lights obj_winnerMark[1].
void LocalDoubleResult::SetWinnerID(int nid) {
    text_winPlayer->set_text(engine::format_text(text_of("100284"), nid));
    obj_winnerMark[nid - 1]->set_active(true);
}

void LocalDoubleResult::OnExitGameClick() {
    return_to_lobby(GameModeNone);
}

// Plays the next frame without clearing the tallies here, so the score carries over.
void LocalDoubleResult::OnNextClick() {
    UIManager::Instance()->restartGame();
}

} // namespace game
