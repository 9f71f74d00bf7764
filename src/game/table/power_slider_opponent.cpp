// The opponent's stroke: how hard it hits, and the cue's draw and strike on the slider.
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/power_slider.hpp"

namespace game {

namespace {

constexpr float ai_draw_seconds = 0.5f, ai_strike_delay = 0.6f;
/// A way to the target no longer than the straight one, by this much, is a direct hit: the object ball's run to a
/// cushion is added to it.
constexpr float same_distance = 0.0001f;
// Strength for each world unit of the run, drawn from a range that widens as the level falls.
constexpr float near_run = 3, near_strength_per_unit = 3.5f, far_strength_per_unit = 4.5f;
constexpr float drawn_strength_range = 2.3f;
constexpr int spread_levels = 6;
constexpr float spread_per_level = 0.3f;

/// How far a ball that is hit at `contact` can run, along the axis on which that is further.
float run_to_cushion(Vec3 ball, Vec3 contact) {
    return std::max(contact.x < ball.x ? cloth_limits.max.x - ball.x : ball.x - cloth_limits.min.x,
                    contact.z < ball.z ? cloth_limits.max.y - ball.z : ball.z - cloth_limits.min.y);
}

} // namespace

float myNewSlider::ai_strength(int target_ball) const {
    GameManager& game = state();
    CueBallController& controller = GetCueBallController();
    const Vec3 target = game.list_objBalls.at(static_cast<std::size_t>(target_ball))->position();
    float& distance = controller.m_fCueDistanceToBall;
    if (distance - glm::distance(target, controller.position()) <= same_distance)
        distance += run_to_cushion(target, controller.GetCollisionPoint());
    const float spread =
        game.opponent_errs() ? static_cast<float>(spread_levels - game.g_nAILevel) * spread_per_level : 0;
    const float per_unit = dice().real(-spread, drawn_strength_range + spread) +
                           (distance < near_run ? near_strength_per_unit : far_strength_per_unit);
    return std::min(per_unit * distance, game.aiMaxCueForce);
}

void myNewSlider::AIKickPower(int nShootPower, int target_ball) {
    GameManager& game = state();
    CueBallController& controller = GetCueBallController();
    game.obj_moveBallHand->set_active(false);
    const bool opening = nShootPower > 0 && game.m_bIsServeFreeState;
    const float strength = opening ? static_cast<float>(nShootPower) * strength_per_power : ai_strength(target_ball);
    controller.m_fCueMoveDistance = strength;
    m_fPercent = strength / game.aiMaxCueForce;
    game.m_bIsMakeSureBallColor = !opening;
    if (opening)
        game.m_bIsServeFreeState = false;
    if (strength <= 0)
        return;

    nSoundndex = Sound::AudioKickBall0;
    m_bNowIsAiShoot = true;
    take_up_cue();
    tween::move_local(*spr_fill, fill_position(std::min(m_fPercent, 1.f)), ai_draw_seconds).ease(Ease::CubicIn);
    tween::move(*controller.obj_cue, cue_position(m_fPercent), ai_draw_seconds).ease(Ease::CubicIn);
    call_later("AIBeginShootAni", ai_strike_delay, &myNewSlider::AIBeginShootAni);
}

void myNewSlider::AIBeginShootAni() {
    m_bNowIsAiShoot = false;
    text_powerValue->set_number(static_cast<int>(state().aiMaxCueForce * m_fPercent / strength_per_power));
    strike("AiShootWaitCueAni", &myNewSlider::AiShootWaitCueAni);
}

void myNewSlider::AiShootWaitCueAni() {
    WaitCueShootAni();
    GetCueBallController().AiShootCue();
    GetCueBallController().m_fCueDistanceToBall = -1;
}

} // namespace game
