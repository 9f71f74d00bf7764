// The lines and markers that show where a shot will go.
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"

namespace game {

namespace {

constexpr float aim_reach = 30;
constexpr float after_line_length = 2.3f * ball_radius + 0.2f;

} // namespace

// The ball is swept as a sphere from where it lies now, so the hit distance is how far its centre
// travels before it touches something. Empty when nothing lies within aim_reach.
std::optional<physics::Hit> CueBallController::cast_cue_ball(Vec3 direction) const {
    return physics::space().cast(position(), m_fCueRadiusForSphereCast, direction, aim_reach, forceLayerMask);
}

// Works from lastShotDirection, so a caller stores its aim there first, as targetLineRemakeByAI
// does. It does nothing while the balls move, which is why strike calls it before raising
// m_bBallNowMoving. An AI search draws on a line of its own and leaves the circle and the markers
// as they are.
void CueBallController::drawPredictionLines(bool bIsAiSearch) {
    if (m_bBallNowMoving)
        return;
    bAiShootTargetBall = false;
    const Vec3 direction = flat_direction(lastShotDirection);
    const auto hit = cast_cue_ball(direction);
    if (!hit)
        return;
    // The centre of the cue ball at the moment of contact, the ghost that drawBilliardBallLine
    // measures from.
    vec3_collisionPos = position() + direction * hit->distance;
    draw_cue_line(bIsAiSearch ? *line_aiSearch : *line_shoot, direction, hit->distance);
    if (!bIsAiSearch)
        obj_collisionCircle->set_position(vec3_collisionPos);

    m_nPlayerAimBallID = object_ball_number(*hit->collider);
    m_bBallCollideFirst = m_nPlayerAimBallID != 0;
    // Cleared first because predict_ball_contact runs only for a ball; an aim at a cushion must
    // not keep the verdict on an earlier target.
    m_bForAiCheckCanShootTargetBall = false;
    if (m_bBallCollideFirst)
        predict_ball_contact(*hit);
    show_target_lines(m_bForAiCheckCanShootTargetBall && m_bIsMyTurn);
    if (!bIsAiSearch)
        show_markers(m_bForAiCheckCanShootTargetBall || !m_bBallCollideFirst);
}

// Judges the ball just stored in m_nPlayerAimBallID. The object ball's line is drawn only for a
// legal target, so after any other aim vec3_hitPosition and vec3_endPosition still belong to an
// earlier one.
void CueBallController::predict_ball_contact(const physics::Hit& hit) {
    const GameManager& match = state();
    const int number = m_nPlayerAimBallID;
    // Asks about player 2's balls whoever is shooting, unlike the two tests below, which go by the
    // current shooter.
    bAiShootTargetBall = !match.playersHaveHitTypes || is_remaining(2, number);
    bCanShootInHoleBall = number != black_number || is_remaining(match.g_nNowShootPlayerID, black_number);
    m_bForAiCheckCanShootTargetBall = is_legal_target(number);
    if (m_bForAiCheckCanShootTargetBall)
        drawBilliardBallLine(hit.collider->object().position());
}

// On an open table every ball is legal, the black included. Once groups are set, the black is
// legal only while it stands in the shooter's own list of remaining balls, and any other ball only
// if it is of the shooter's group.
bool CueBallController::is_legal_target(int number) const {
    const GameManager& match = state();
    if (!match.playersHaveHitTypes)
        return true;
    if (number == black_number)
        return is_remaining(match.g_nNowShootPlayerID, black_number);
    return is_solid(number) == match.g_bNowShooterSolids;
}

void CueBallController::drawBilliardBallLine(Vec3 target) {
    const Vec3 ghost = vec3_collisionPos;
    // The fuller the hit, the longer the line.
    const float fullness = (glm::distance(target, position()) - glm::distance(ghost, position())) / (4 * m_fCueRadius);
    // With centres two radii apart at contact, a head-on hit gives a fullness of 2r / 4r = 0.5 and
    // so the whole of m_nTotalLineLength; the thinnest cut comes near 0 and keeps half of it. The
    // result scales the offset between the two centres, not a unit vector.
    const float stretch = 3 * m_fCueRadius + (fullness + 0.5f) * state().m_nTotalLineLength;
    vec3_hitPosition = target;
    vec3_endPosition = target + flat(target - ghost) * stretch;
    draw_guide(*line_billiardball, target + flat_direction(target - ghost) * m_fCueRadius, vec3_endPosition);

    // The cue ball's line tells only to which side it will leave, so it never turns by more than 45 degrees.
    const float cut = turn_between(target - position(), target - ghost);
    // Up to 45 degrees the line turns by the cut itself, to the other side; beyond that by what is
    // left to 90. A cut of 30 gives -30, one of 60 also gives -30, and one of 80 gives -10.
    const float swerve = std::abs(cut) > 45 ? std::copysign(90 - std::abs(cut), -cut) : -cut;
    const Vec3 onward = normalised(lastShotDirection) * after_line_length;
    Vec3 away = turned(onward, swerve);
    // Straight on measures 180 here, and a swerve of 45 measures 135 or 225. Below 90 or above 270
    // the line would run back towards the cue ball, so it is turned to the other side instead.
    if (const float bend = GetThreePointAngle(position(), ghost, ghost + away); bend < 90 || bend > 270)
        away = turned(onward, -swerve);
    draw_guide(*line_afterShoot, ghost + normalised(away) * m_fCueRadius, ghost + away);
}

void CueBallController::targetLineRemakeByAI(Vec3 targetVec3, bool bIsAiSearch) {
    if (targetVec3 == Vec3(0))
        log::info("Error occred!!");
    lastShotDirection = targetVec3;
    drawPredictionLines(bIsAiSearch);
}

// Shows an aim without adopting it: lastShotDirection, vec3_collisionPos and the target fields
// keep their values, so the real aim can still be struck afterwards.
void CueBallController::drawFakeAIPredictionLines(Vec3 targetVec3) {
    const Vec3 direction = flat_direction(targetVec3);
    const auto hit = cast_cue_ball(direction);
    if (m_bBallNowMoving || !hit)
        return;
    draw_cue_line(*line_shoot, direction, hit->distance);
    obj_collisionCircle->set_position(position() + direction * hit->distance);
    const int number = object_ball_number(*hit->collider);
    show_markers(number == 0 || is_legal_target(number));
    show_target_lines(false);
}

// The distance is between centres, so a radius comes off at each end: for a distance of 5 radii
// the line runs from 1 radius to 4 and is 3 long.
void CueBallController::draw_cue_line(engine::Line& line, Vec3 direction, float distance) const {
    // From the cue ball's rim to the ghost's; nothing where the two overlap.
    const float length = std::max(distance - 2 * m_fCueRadius, 0.f);
    const Vec3 rim = position() + direction * m_fCueRadius;
    draw_guide(line, rim, rim + direction * length);
}

void CueBallController::draw_guide(engine::Line& line, Vec3 from, Vec3 to) {
    // A line that would reach beyond the cushions or into a pocket ends where the cloth does.
    const auto [start, end] = cloth_part(from, to);
    line.points = {start, end};
}

// The circle is hidden through its alpha and stays active, while the marker for a wrong target is
// switched on in its place.
void CueBallController::show_markers(bool legal) const {
    obj_collisionCircle->need<ui::Image>().colour.a = legal ? 1 : 0;
    obj_notTargetBall.set_active(!legal);
}

void CueBallController::show_target_lines(bool shown) const {
    line_billiardball.set_active(shown);
    line_afterShoot.set_active(shown);
}

// The angle at pointB as a plain difference of two bearings, from 0 to 360 and not folded to 180:
// bearings of 170 and -170 give 340, not 20. Callers have to accept both sides, as the test for 90
// and 270 does.
float CueBallController::GetThreePointAngle(Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    const auto bearing = [&](Vec3 from) { return glm::degrees(std::atan2(pointB.x - from.x, pointB.z - from.z)); };
    return std::abs(bearing(pointC) - bearing(pointA));
}

} // namespace game
