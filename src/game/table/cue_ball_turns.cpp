// Who plays next, once a shot has come to rest or a clock has run out.
#include "game/match/match_controller.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/ai_player.hpp"
#include "game/table/pop_ups.hpp"
#include "game/table/remaining_balls.hpp"

namespace game {

// m_bBallNowMoving has to fall before the next turn is prepared, since no prediction is drawn
// while it is set.
void CueBallController::finish_shot() {
    m_bShootSendMsg = m_bBallNowMoving = false;
    shot_seconds = world().real_time() - struck_at_;
    restore_time_step();
    // A ghost left over would pull the cue ball to it at the next contact.
    vec3_circleShotPos.reset();
    cueBallRigidbody->set_max_angular_speed(state().m_fPlusSideToCueBallAngle);
    checkPlayerNeedChange();
}

// Drops the stroke, judges the shot, then picks the next player. When the match is over no turn
// follows, but the shot's flags are still cleared.
void CueBallController::checkPlayerNeedChange() {
    GameManager& match = state();
    drop_stroke();
    object().layer = CueBallLayer;
    m_nPlayerAimBallID = 0;
    UIManager::Instance()->ResumePlusSide();
    checkShotResult();
    UIManager::Instance()->m_bIsShowHightRate = false;

    if (!match.match_over()) {
        decide_next_turn();
        if (match.g_bIsCueBallFree || match.nGameMode == GameModeFreePractice)
            ShowCueBallFreeState();
        show_controls_soon();
    }
    // Last, because checkShotResult and decide_next_turn both read these flags.
    clear_shot_flags();
}

// Cancels whatever stroke is under way, for either player: a waiting pull, an AI strike that was
// due, and a ball still held, which is put down.
void CueBallController::drop_stroke() {
    GameManager& match = state();
    match.hasCueInMyHand = match.m_bNowAIPlay = match.m_bCanShootBallInHole = false;
    m_bCanShoot = m_bBallStartMove = m_bPlayerOperateNow = false;
    m_fCueMoveDistance = 0;
    if (held_ball_)
        put_down();
    on_turn_over.emit();
    put_cue_on_ball();
}

// A pot counts as scored only without a fault. The shooter then stays on and the run grows;
// otherwise the run goes back to zero and, in a contest, the turn passes. A fault also frees the
// cue ball for whoever plays next.
void CueBallController::decide_next_turn() {
    GameManager& match = state();
    const bool contest = match.has_opponent();
    const bool scored = match.g_validInHole && !match.g_bHasFault;
    if (match.g_bHasFault)
        match.g_bIsCueBallFree = true;
    if (!scored)
        match.g_nConnectingCount = match.g_nConnectingTargetBallCount = 0;
    else if (contest || match.nGameMode == GameModeChallenge)
        UIManager::Instance()->ShowConnectingCount(++match.g_nConnectingCount);

    // Must precede the choice below, which goes by the new shooter.
    if (contest && !scored)
        changeShootPlayerIndex();
    if (match.nGameMode == GameModeLuckyTarget)
        return;
    match.m_fLowShotPercent = 0;
    highlight_targets();
    if (match.g_nNowShootPlayerID == 1)
        changeToMyTurn();
    else
        changeToRivalTurn();
}

void CueBallController::changeShootPlayerIndex() {
    GameManager& match = state();
    match.ShakePhone();
    // Swaps 1 and 2.
    const int shooter = match.g_nNowShootPlayerID = 3 - match.g_nNowShootPlayerID;
    // True when both sides agree: if player 1 owns the solids, shooter 2 gives true == false, so
    // stripes; if player 1 owns the stripes, shooter 2 gives false == false, so solids.
    match.g_bNowShooterSolids = (match.g_nPlayer1OwnSolid == 1) == (shooter == 1);
    if (match.against_computer())
        show_shooters_cue();
    PlayerTurnInfo::show(shooter - 1, TurnBannerAction::Turn);
    play_sound(Sound::AudioChangePlayer);
}

void CueBallController::changeToMyTurn() {
    m_bIsMyTurn = state().hasCueInMyHand = true;
    script_gameController->resetPlayerTimers(1);
    GetNearstTargetBallID();
}

// Against the computer the controls are locked. Against a person m_bIsMyTurn stays true for player
// 2 as well, so it means that someone may aim here, not that player 1 is on.
void CueBallController::changeToRivalTurn() {
    GameManager& match = state();
    match.m_bNowAIPlay = match.against_computer();
    m_bIsMyTurn = match.hasCueInMyHand = !match.m_bNowAIPlay;
    obj_cue.set_active(true);
    script_gameController->resetPlayerTimers(2);
}

void CueBallController::ForAIRotateCue() {
    myAIController->AIRotateForShoot();
}

// The table stays open after a fault, and also when the shot potted balls of both kinds or of
// neither, as the two flags are then equal.
void CueBallController::checkPlayerShootBallType(bool fault) {
    GameManager& match = state();
    if (match.playersHaveHitTypes || fault || match.g_noTypesInHoleSolid == match.g_noTypesInHoleStriped)
        return;
    match.playersHaveHitTypes = true;
    match.g_bNowShooterSolids = match.g_noTypesInHoleSolid;
    // Turns the shooter's group into player 1's: if player 2 potted a stripe, false == false gives
    // 1, and player 1 has the solids.
    match.g_nPlayer1OwnSolid = match.g_bNowShooterSolids == (match.g_nNowShootPlayerID == 1) ? 1 : 2;
    m_ballInHoleUIController->showAllTargetBall();
}

void CueBallController::clear_shot_flags() {
    GameManager& match = state();
    match.g_bHasFault = match.g_validInHole = match.firstCollisionBall = false;
    match.g_noTypesInHoleSolid = match.g_noTypesInHoleStriped = false;
    match.cushionCount = match.g_nOneShootInHoleTargetBallCount = 0;
    match.list_ballTouchCushion.clear();
}

// Any number other than 1 gets the right-hand list.
const std::vector<int>& CueBallController::remaining_balls(int player) const {
    return player == 1 ? m_ballInHoleUIController->onTableBallIndexLeft
                       : m_ballInHoleUIController->onTableBallIndexRight;
}

bool CueBallController::is_remaining(int player, int number) const {
    return std::ranges::count(remaining_balls(player), number) > 0;
}

} // namespace game
