// The opponent's real aiming: the search round a target, and the cue's way onto the shot that it chooses.
#include "game/match/ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/ai_player.hpp"
#include "game/table/aim_angles.hpp"

namespace game {

namespace {

constexpr double decision_seconds = 0.6;
/// A pot is spoiled only when the object ball has further than this to go.
constexpr float sure_run = 1.85f;
constexpr float long_shot = 4;
constexpr float largest_error_degrees = 5;
constexpr int error_shrink_steps = 100;
constexpr float kick_error_degrees_per_level = 0.001f;
/// Of the usual turning speed, for the last adjustment onto a plain hit.
constexpr float settling_speed = 0.3f;
/// In turning steps: how far it turns past a plain hit before it settles onto it.
constexpr float least_overturn = 1, most_overturn = 2.5f;
/// The stroke is made for the way to the ball and this many times the object ball's run to the pocket.
constexpr float least_run_allowance = 1, most_run_allowance = 1.3f;

/// In degrees to either side: greater for a longer shot and a lower level.
float draw_aim_error(float run, float whole_distance) {
    float difficulty = 1 + run - sure_run;
    if (whole_distance > long_shot)
        difficulty += std::sqrt(whole_distance) - std::sqrt(long_shot);
    const float clumsiness = 3 - std::sqrt(static_cast<float>(state().g_nAILevel));
    const float size = std::min(dice().real(std::sqrt(difficulty) - 1, difficulty) * clumsiness, largest_error_degrees);
    return dice().integer(0, 2) == 1 ? size : -size;
}

} // namespace

Routine AIPlayer::RotateCarefulShoot(float a) {
    const float fNowAngle = co_await sweep_around(a);
    if (state().m_bCanShootBallInHole) {
        co_await stop_pretending();
        co_await aim_at_pot(fNowAngle);
    } else {
        cue().m_bForAiCheckCanShootTargetBall = false;
        cue().targetLineRemakeByAI(aim_direction(a), true);
        if (!list_canShootKickBall.empty())
            co_return AICheckShootBallID();
        co_await stop_pretending();
        co_await aim_without_pot(fNowAngle);
    }
    order_shot();
}

engine::Task<float> AIPlayer::sweep_around(float centre) {
    UIManager::Instance()->ShowNowAISearchState(true);
    float angle = centre;
    for (float offset = -qutationMax; offset <= qutationMax; offset += fOneFrameQuta) {
        angle = centre + offset;
        cue().targetLineRemakeByAI(aim_direction(angle), true);
        cue().CheckBallCanInHole(aim_direction(angle), angle);
        if (state().g_nPlayer1OwnSolid == 0 && state().m_bCanShootBallInHole)
            break;
        co_await next_frame();
    }
    co_return angle;
}

Routine AIPlayer::stop_pretending() {
    UIManager::Instance()->ShowNowAIActionState(false);
    cor_fakeAimAction.stop();
    co_await seconds(decision_seconds);
}

Routine AIPlayer::turn_cue(float from, float to, float step) {
    const float way = from < to ? 1 : -1;
    for (float angle = from; (to - angle) * way >= 0; angle += step * way) {
        cue().turn_cue(aim_direction(angle));
        cue().targetLineRemakeByAI(aim_direction(angle), false);
        co_await next_frame();
    }
}

void AIPlayer::take_aim(float angle, Vec3 direction) {
    cue().turn_cue(direction);
    cue().targetLineRemakeByAI(direction, false);
    cue().CheckBallCanInHole(direction, angle);
}

Routine AIPlayer::aim_at_pot(float fNowAngle) {
    co_await turn_cue(fNowAngle, cue().f_inholeAngle, fOneFrameQuta);
    cue().m_fCueDistanceToBall = glm::length(way_to(m_nBallID)) +
                                 cue().fBilliardToHoleLength * dice().real(least_run_allowance, most_run_allowance);
    UIManager::Instance()->ShowAnglePlus(0, 0);
    if (state().opponent_errs() && cue().fBilliardToHoleLength > sure_run)
        spoil_pot_line();
    take_aim(cue().f_inholeAngle, cue().vec3_inholeDir);
}

/// The error shrinks until the shot still hits the ball that the pot line aims at.
void AIPlayer::spoil_pot_line() {
    cue().targetLineRemakeByAI(cue().vec3_inholeDir, false);
    const float drawn = draw_aim_error(cue().fBilliardToHoleLength, cue().m_fCueDistanceToBall);
    float error = drawn;
    for (int left = error_shrink_steps; left >= 0; --left) {
        error = drawn * static_cast<float>(left) / error_shrink_steps;
        if (!cue().ForAIShootCheckNeedFix(aim_direction(cue().f_inholeAngle + error)))
            break;
    }
    UIManager::Instance()->ShowAnglePlus(cue().f_inholeAngle, error);
    cue().f_inholeAngle += error;
    cue().vec3_inholeDir = aim_direction(cue().f_inholeAngle);
}

Routine AIPlayer::aim_without_pot(float fNowAngle) {
    if (cue().m_bForAiCheckCanShootTargetBall) {
        const float full_hit = aim_angle(cue().lastShotDirection);
        const float overturn = dice().real(least_overturn, most_overturn);
        co_await turn_cue(full_hit - fOneFrameQuta * overturn, full_hit, settling_speed * fOneFrameQuta);
    } else if (const float seen_hit = cue().f_canHitBallAngle; seen_hit > no_aim_angle) {
        co_await turn_cue(within_a_turn(fNowAngle, seen_hit), seen_hit, fOneFrameQuta);
        take_aim(seen_hit, cue().vec3_canHitBallDir);
    } else {
        co_await aim_kick(fNowAngle);
    }
}

/// With no kick to be found either, the aim stays on the last target.
Routine AIPlayer::aim_kick(float fNowAngle) {
    const float fRotate = cue().CheckKuReboundForKickTargetBall(own_balls());
    if (fRotate <= no_aim_angle)
        co_return;
    fNowAngle = within_a_turn(fNowAngle, fRotate);
    if (std::abs(fRotate - fNowAngle) > 180)
        fNowAngle += std::copysign(180.f, fRotate - fNowAngle);
    if (fNowAngle >= fRotate)
        log::info("fNowAngle > fRotate, fNowAngle is {}, fRotate is {}", fNowAngle, fRotate);
    co_await turn_cue(fNowAngle, fRotate, fOneFrameQuta);

    const int levels_short = state().opponent_errs() ? GameManager::highest_erring_level + 1 - state().g_nAILevel : 0;
    const float spread = static_cast<float>(levels_short) * kick_error_degrees_per_level;
    take_aim(fRotate, aim_direction(fRotate + dice().real(-spread, spread)));
}

} // namespace game
