// Judges the lines that the opponent tries, and keeps the best of its turn.
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"

namespace game {

namespace {

/// Below the balls and the cushions, where a ray meets only the pockets and the guard round their jaws.
constexpr float pot_ray_height = -10.6f;
/// The first angles that touch a ball only graze it.
constexpr int hits_to_record = 3;
constexpr float open_line_length = 10;
constexpr float no_pot_run = 300;

bool leads_into_pocket(Vec3 ball, Vec3 direction) {
    const auto hit = physics::space().cast({ball.x, pot_ray_height, ball.z}, 0, direction);
    return hit && hit->collider->tag() == "HoleCheck";
}

} // namespace

void CueBallController::InitHitPosition() {
    fBilliardToHoleLength = no_pot_run;
    nSaveHitCount = 0;
    f_canHitBallAngle = no_aim_angle;
}

void CueBallController::CheckBallCanInHole(Vec3 vec3_shootDir, float fNowShootAngle) {
    // An aim that ends on no legal ball has drawn no object-ball line: the one in the fields is an earlier aim's.
    if (m_bIsMyTurn || !state().against_computer() || !m_bForAiCheckCanShootTargetBall)
        return;
    if (nSaveHitCount < hits_to_record && bAiShootTargetBall) {
        vec3_canHitBallDir = vec3_shootDir;
        f_canHitBallAngle = fNowShootAngle;
        ++nSaveHitCount;
    }

    const Vec3 ball{vec3_hitPosition.x, position().y, vec3_hitPosition.z};
    const Vec3 way = flat_direction(vec3_endPosition - vec3_hitPosition);
    const auto stop = physics::space().cast(ball, m_fCueRadiusForSphereCast, way, no_pot_run, forceLayerMask);
    vec3_collisionPos = ball + way * (stop ? stop->distance : open_line_length);
    draw_guide(*line_aiPreiction, ball, vec3_collisionPos);
    const bool blocked = stop && object_ball_number(*stop->collider) != 0;
    if (blocked || !bCanShootInHoleBall || !leads_into_pocket(ball, way))
        return;

    state().m_bCanShootBallInHole = true;
    if (stop && stop->distance < fBilliardToHoleLength) {
        fBilliardToHoleLength = stop->distance;
        vec3_inholeDir = vec3_shootDir;
        f_inholeAngle = fNowShootAngle;
    }
}

bool CueBallController::ForAIShootCheckNeedFix(Vec3 targetVec3) {
    bAiShootTargetBall = false;
    const Vec3 direction = flat_direction(targetVec3);
    const auto hit = cast_cue_ball(direction);
    if (!hit)
        return true;
    m_bChangeFixDeltaTime = false;
    vec3_collisionPos = position() + direction * hit->distance;
    draw_cue_line(*line_shoot, direction, hit->distance);
    obj_collisionCircle->set_position(vec3_collisionPos);
    const int number = object_ball_number(*hit->collider);
    return number == 0 || number != m_nPlayerAimBallID;
}

} // namespace game
