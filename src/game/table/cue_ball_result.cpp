// What a whole shot comes to: its fouls, the choice of groups, or the end of the match.
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/match_outcome.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "game/table/table_screens.hpp"

namespace game {

// A finished match is settled before anything else, and a lucky shot leaves early without touching
// m_bAllBallStoped.
void CueBallController::checkShotResult() {
    const GameManager& match = state();
    if (match.match_over())
        return end_match();

    const bool scratched = !script_spawn->ball(cue_ball_number).m_bBallLiving;
    if (match.nGameMode == GameModeLuckyTarget)
        return grant_lucky_shot(script_spawn->position_of(lucky_ball_number));
    // The judging has side effects, the fault and the groups, and is skipped when there is no
    // opponent. A dead shot takes precedence over a scratch.
    if (match.has_opponent() && !judge_contest_shot())
        getNewCueBallPosition(false);
    else if (scratched)
        getNewCueBallPosition(true);
    if (match.nGameMode == GameModeChallenge && (scratched || !match.g_validInHole))
        mode_signals().stage_shot_used.emit();
    m_bAllBallStoped = !outcome_granted_;
}

// Returns whether the shot was live, not whether it was fair: a live shot can still be a fault.
// Groups are chosen with the fault flag as the shot left it, before the checks below can raise it.
bool CueBallController::judge_contest_shot() {
    GameManager& match = state();
    const bool live = match.g_validInHole || !match.list_ballTouchCushion.empty();
    if (live)
        checkPlayerShootBallType(match.g_bHasFault);
    if (!live || !match.firstCollisionBall || match.cushionCount == 0)
        match.g_bHasFault = true;
    return live;
}

void CueBallController::end_match() {
    // The exchange lets the outcome be granted once; a repeated call ends here.
    if (std::exchange(outcome_granted_, true))
        return;
    GameManager& match = state();
    drop_stroke();
    m_bAllBallStoped = false;
    stop_aiming();
    grant_outcome(match.g_player1Win);
}

} // namespace game
