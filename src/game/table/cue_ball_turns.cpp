// Who plays next, once a shot has come to rest or a clock has run out.
#include "game/match/game_controller.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/in_hole_ball_ui_controller.hpp"

namespace game {

void CueBallController::finish_shot() {
    m_bShootSendMsg = m_bBallNowMoving = false;
    restore_time_step();
    vec3_circleShotPos.reset();
    cueBallRigidbody->set_max_angular_speed(GameManager::Instance().m_fPlusSideToCueBallAngle);
    checkPlayerNeedChange();
}

void CueBallController::checkPlayerNeedChange() {
    GameManager& state = GameManager::Instance();
    drop_stroke();
    object().layer = CueBallLayer;
    m_nPlayerAimBallID = 0;
    UIManager::Instance()->ResumePlusSide();
    checkShotResult();
    UIManager::Instance()->m_bIsShowHightRate = false;

    if (!state.g_player1Win && !state.g_player1Lose) {
        decide_next_turn();
        if (state.g_bIsCueBallFree || state.nGameMode == GameModeFreePractice)
            ShowCueBallFreeState();
        show_controls_soon();
    }
    clear_shot_flags();
}

void CueBallController::drop_stroke() {
    GameManager& state = GameManager::Instance();
    state.hasCueInMyHand = state.m_bNowAIPlay = state.m_bCanShootBallInHole = false;
    m_bCanShoot = m_bBallStartMove = m_bPlayerOperateNow = false;
    m_fCueMoveDistance = 0;
    if (held_ball_)
        put_down();
    on_turn_over.emit();
    put_cue_on_ball();
}

void CueBallController::decide_next_turn() {
    GameManager& state = GameManager::Instance();
    const bool contest = state.has_opponent();
    const bool scored = state.g_validInHole && !state.g_bHasFault;
    if (state.g_bHasFault)
        state.g_bIsCueBallFree = true;
    if (!scored)
        state.g_nConnectingCount = state.g_nConnectingTargetBallCount = 0;
    else if (contest || state.nGameMode == GameModeChallenge)
        UIManager::Instance()->ShowConnectingCount(++state.g_nConnectingCount);

    if (contest && !scored)
        changeShootPlayerIndex();
    if (state.nGameMode == GameModeLuckyTarget)
        return;
    state.m_fLowShotPercent = 0;
    highlight_targets();
    if (state.g_nNowShootPlayerID == 1)
        changeToMyTurn();
    else
        changeToRivalTurn();
}

void CueBallController::changeShootPlayerIndex() {
    GameManager& state = GameManager::Instance();
    state.ShakePhone();
    const int shooter = state.g_nNowShootPlayerID = 3 - state.g_nNowShootPlayerID;
    state.g_bNowShooterSolids = (state.g_nPlayer1OwnSolid == 1) == (shooter == 1);
    if (state.against_computer())
        show_shooters_cue();
    UIManager::Instance()->show_turn_banner(shooter - 1, TurnBannerAction::TurnPasses);
    play_sound(SoundIndex::AudioChangePlayer);
}

void CueBallController::changeToMyTurn() {
    m_bIsMyTurn = GameManager::Instance().hasCueInMyHand = true;
    script_gameController->resetPlayerTimers(1);
    GetNearstTargetBallID();
}

void CueBallController::changeToRivalTurn() {
    GameManager& state = GameManager::Instance();
    state.m_bNowAIPlay = state.against_computer();
    m_bIsMyTurn = state.hasCueInMyHand = !state.m_bNowAIPlay;
    obj_cue.set_active(true);
    script_gameController->resetPlayerTimers(2);
}

void CueBallController::checkPlayerShootBallType(bool fault) {
    GameManager& state = GameManager::Instance();
    if (state.playersHaveHitTypes || fault || state.g_noTypesInHoleSolid == state.g_noTypesInHoleStriped)
        return;
    state.playersHaveHitTypes = true;
    state.g_bNowShooterSolids = state.g_noTypesInHoleSolid;
    state.g_nPlayer1OwnSolid = state.g_bNowShooterSolids == (state.g_nNowShootPlayerID == 1) ? 1 : 2;
    m_ballInHoleUIController->showAllTargetBall();
}

void CueBallController::clear_shot_flags() {
    GameManager& state = GameManager::Instance();
    state.g_bHasFault = state.g_validInHole = state.firstCollisionBall = false;
    state.g_noTypesInHoleSolid = state.g_noTypesInHoleStriped = false;
    state.cushionCount = state.g_nOneShootInHoleTargetBallCount = 0;
    state.list_ballTouchCushion.clear();
}

const std::vector<int>& CueBallController::remaining_balls(int player) const {
    return player == 1 ? m_ballInHoleUIController->onTableBallIndexLeft
                       : m_ballInHoleUIController->onTableBallIndexRight;
}

bool CueBallController::is_remaining(int player, int number) const {
    return std::ranges::count(remaining_balls(player), number) > 0;
}

} // namespace game
