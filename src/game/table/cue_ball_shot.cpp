// The strike, and the first contact, which is made to land exactly where the prediction showed it.
#include "game/match/ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/power_slider.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace game {

namespace {

constexpr float impulse_per_strength = 0.032f;
constexpr float least_spin = 0.1f;      // of the spin disc's radius
constexpr float strong_spin = 0.2f;     // likewise
constexpr float least_spin_limit = 100; // radians a second
constexpr int fast_power = 200;         // as the slider shows it
constexpr float fast_time_scale = 2;
constexpr int ai_strike_cycle = 16; // physics steps

constexpr Vec3 ai_break_place{head_string_x, ball_height, -2.940745f};
constexpr Vec3 ai_break_target{2.640554f, ball_height, -1.03021f};
constexpr int ai_break_power = 205;

// Both bounds are inclusive, and seconds is the length of a physics step.
struct StepForPower {
    int least, most;
    float seconds;
};
/// The first row that fits counts.
constexpr StepForPower fast_steps[]{
    {317, 322, 0.002f}, {324, 329, 0.003f}, {332, 332, 0.002f}, {330, 346, 0.006f}, {348, 348, 0.002f}};
// For a power in none of the rows, such as 250, 323 or 347.
constexpr float usual_fast_step = 0.004f;
constexpr float spin_step_to_ball = 0.002f;
constexpr float spin_step_to_cushion = 0.001f;

// Strong spin decides before power does, and then only the kind of first contact matters.
float fast_step(int shown_power, float spin, bool aimed_at_ball) {
    if (spin > strong_spin)
        return aimed_at_ball ? spin_step_to_ball : spin_step_to_cushion;
    // The order of the rows counts: 332 lies in two of them and takes 0.002 from its own row,
    // while 333 falls through to the wide one and takes 0.006.
    for (const StepForPower& row : fast_steps)
        if (shown_power >= row.least && shown_power <= row.most)
            return row.seconds;
    return usual_fast_step;
}

} // namespace

// The contact check comes first, so a ball struck in this step is first checked in the next one,
// after it has had a chance to move.
void CueBallController::on_physics_step() {
    checkCueBallFirstCollision();
    checkAIShootStart();
    checkMyShootStart();
}

// A stroke is waiting when m_fCueMoveDistance is above zero; strike sets it back to zero, so one
// pull gives one shot.
void CueBallController::checkMyShootStart() {
    GameManager& match = state();
    if (!m_bCanShoot || m_fCueMoveDistance <= 0 || !m_bIsMyTurn || match.g_bNeedStopTimeCount)
        return;
    if (match.nGameMode == GameModeLuckyTarget) {
        if (match.g_nTodayLuckyShootCount == 0)
            return;
        match.g_nTodayLuckyShootCount = 0;
    }
    match.m_bIsMakeSureBallColor = !match.m_bIsServeFreeState;
    // The limit has to rise before the impulse, or the spin would be cut to the old one. It never
    // goes below least_spin_limit: a product of 60 still gives 100. finish_shot sets the usual
    // limit again.
    if (match.m_fSidePlusPercent > least_spin)
        cueBallRigidbody->set_max_angular_speed(
            std::max(match.m_fPlusSideToCueBallAngle * match.m_fPowerPercent, least_spin_limit));
    const int shown_power = UIManager::Instance()->spr_myNewSlider->m_nPower;
    strike();
    // Comes after strike, whose fresh prediction settles m_bBallCollideFirst, which the choice
    // depends on.
    choose_time_step(shown_power);
}

// Only raises the flag; the strike itself happens in a later physics step, through
// checkAIShootStart.
void CueBallController::AiShootCue() {
    remove_highlights();
    obj_myFreeAnimation.set_active(false);
    m_bBallStartMove = true;
}

void CueBallController::checkAIShootStart() {
    if (!m_bBallStartMove)
        return;
    // Counting from 0, the strike falls on the second step. It leaves the count at 2, so from
    // there the next strike takes 16 steps: 2 to 15, then 0 and 1.
    if (m_nFixedCount == 1) {
        m_bBallStartMove = false;
        strike();
    }
    m_nFixedCount = (m_nFixedCount + 1) % ai_strike_cycle;
}

// Shared by the player and the AI. The prediction must be drawn before m_bBallNowMoving is raised,
// since it refuses to run after that, and before the ghost's place and m_bBallCollideFirst are
// read.
void CueBallController::strike() {
    GameManager& match = state();
    // The ghost marker may still stand where some other aim left it.
    drawPredictionLines(false);
    vec3_circleShotPos = GetCollisionPoint();
    vec3_initStartShootPos = position();
    vec3_shotDirection = flat_direction(lastShotDirection);
    // On this layer checkCueBallFirstCollision watches for the contact by casting along the path.
    // A shot with no ball first stays on the normal layer and relies on on_contact_enter.
    if (m_bBallCollideFirst)
        object().layer = CueBallPassThroughLayer;

    const Vec3 spin = match.m_vec3SidePlus * (match.m_fSidePlusPercent * m_fCueRadius);
    // The impulse acts off centre by the chosen spin, and that offset is what makes the ball
    // rotate. A positive x strikes to the right of the centre, a positive y above it.
    const Vec3 strike_point = position() - left_of(vec3_shotDirection) * spin.x + Vec3(0, spin.y, 0);
    const float strength = std::exchange(m_fCueMoveDistance, 0.f);
    // Any leftover motion is removed, so that the impulse alone sets the speed.
    cueBallRigidbody->set_velocity(Vec3(0));
    cueBallRigidbody->add_impulse(vec3_shotDirection * (strength * impulse_per_strength), strike_point);

    ++shots_struck;
    struck_at_ = world().real_time();
    m_bCanShoot = m_bAllBallStoped = false;
    m_bBallNowMoving = m_bShootSendMsg = true;
    match.m_bIsServeFreeState = match.hasCueInMyHand = false;
    stop_aiming();
}

// Side spin counts only when no ball is hit first: an x of 0.5 at 0.3 of the disc gives 0.15 and
// passes least_spin. High power counts only while g_nCanSetSpeedTooFastChangeFixTime is set.
void CueBallController::choose_time_step(int shown_power) {
    const GameManager& match = state();
    const bool spun = !m_bBallCollideFirst && std::abs(match.m_vec3SidePlus.x * match.m_fSidePlusPercent) >= least_spin;
    const bool fast = match.g_nCanSetSpeedTooFastChangeFixTime && shown_power > fast_power;
    if (!spun && !fast)
        return;
    if (!spun)
        log::info("speed is too fast, need change fixDeltaTime");
    log::info("m_fSidePlusPercent is {}", match.m_fSidePlusPercent);
    m_bChangeFixDeltaTime = true;
    world().time_scale = fast_time_scale;
    world().physics_step = fast_step(shown_power, match.m_fSidePlusPercent, m_bBallCollideFirst);
}

// Does nothing unless choose_time_step changed the step, so both the first contact and finish_shot
// can call it.
void CueBallController::restore_time_step() {
    if (!std::exchange(m_bChangeFixDeltaTime, false))
        return;
    world().time_scale = 1;
    world().physics_step = engine::default_physics_step;
}

void CueBallController::checkCueBallFirstCollision() {
    if (object().layer != CueBallPassThroughLayer)
        return;
    // The cast covers the whole way from the start, so a ball that was passed between two steps is
    // still found.
    const float travelled = glm::distance(vec3_initStartShootPos, position());
    if (physics::space().cast(vec3_initStartShootPos, m_fCueRadiusForSphereCast, vec3_shotDirection, travelled,
                              forceLayerMask))
        FirstCollisionFix();
}

// Reached from the cast or from a real contact, whichever comes first. Changing the layer and
// emptying vec3_circleShotPos shuts both ways in, so the cue ball is moved to the ghost once a
// shot. Its own height is kept.
void CueBallController::FirstCollisionFix() {
    restore_time_step();
    object().layer = CueBallLayer;
    if (const auto ghost = std::exchange(vec3_circleShotPos, std::nullopt))
        object().set_position({ghost->x, position().y, ghost->z});
    SetFirstShootSomething();
}

// Without chosen side the ball loses its rotation, at the first contact and again whenever it
// leaves one.
void CueBallController::SetFirstShootSomething() {
    if (negligible(state().m_vec3SidePlus))
        cueBallRigidbody->set_angular_velocity(Vec3(0));
}

void CueBallController::on_contact_enter(physics::Collider&) {
    if (vec3_circleShotPos)
        FirstCollisionFix();
}

void CueBallController::on_contact_exit(physics::Collider& other) {
    if (object_ball_number(other) != 0)
        m_bIsCollisionBall = true;
    SetFirstShootSomething();
}

// Sets up the break and returns its power without striking. The ball is placed before the aim,
// because the prediction casts from where it lies.
int CueBallController::AIOpenBall() {
    object().set_position(ai_break_place);
    obj_myFreeAnimation->set_position(ai_break_place);
    put_cue_on_ball();
    aim(ai_break_target - ai_break_place);
    targetLineRemakeByAI(vec3_shotDirection, false);
    return ai_break_power;
}

void CueBallController::setBallMaxMass() {
    const int mode = state().nGameMode;
    if (mode == GameModeChallenge || mode == GameModeLuckyTarget)
        return;
    cueBallRigidbody->set_mass(ball_mass);
    script_spawn->SetBallMaxlmass();
}

} // namespace game
