/*
 * Turns a pull on the slider into a stroke of the cue. A press takes up the cue, drags move the
 * fill and the cue together through pull_to, and the release works out the strength, stores it in
 * the controller's m_fCueMoveDistance and starts the strike. Shortly before the cue's movement
 * ends, a delayed call plays the sound and lets the controller shoot. The position of spr_fill is
 * what the lit bar and the handle follow, whoever moves it. When a turn is over, drop_stroke
 * cancels whatever is still under way.
 */
#include "game/table/power_slider.hpp"

#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/shot_bonus.hpp"
#include "game/table/cue_ball_controller.hpp"

namespace game {

REGISTER_BEHAVIOUR(myNewSlider);

namespace {

constexpr float long_screen_drop = 50;         // canvas units
constexpr float own_side = 0.3f;               // of the screen's width; a pull that leaves it is cancelled
constexpr float full_draw = 2.5f;              // world units
constexpr float f_shootCueBallPlsuDis = 0.34f; // how far the cue follows through
constexpr float strike_seconds = 0.3f, contact_seconds = 0.27f;
constexpr float break_boost = 1.12f;
// Powers, as the slider shows them. A break at exactly the knee of the curve is shown as a stronger one.
constexpr int curve_knee = 200, curve_end = 260, shown_at_knee = 230;
constexpr float below_knee_boost = 1.2f;
/// Between the knee and the end of the curve, the strength follows this line instead.
constexpr float above_knee_slope = 0.33f, above_knee_base = 174;
/// Pulls below which a stroke sounds softer.
constexpr float soft_pull = 0.4f, medium_pull = 0.7f;

/// The break is livelier than the plain strength, most of all from a power above the knee.
float break_strength(float strength, int power) {
    // At the knee itself, and from the end of the curve on, only break_boost applies. A power of
    // 100 has a plain strength of 42, which becomes 50.4 here and about 56.4 with the boost.
    if (power < curve_knee)
        strength *= below_knee_boost;
    else if (power > curve_knee && power < curve_end)
        strength = above_knee_slope * strength + above_knee_base;
    return strength * break_boost;
}

int strike_sound(float pull) {
    return pull < soft_pull     ? Sound::AudioKickBall2
           : pull < medium_pull ? Sound::AudioKickBall1
                                : Sound::AudioKickBall0;
}

} // namespace

void myNewSlider::on_create() {
    m_fPowerHeight = spr_fill->size().y;
    m_vec3InitPos = spr_fill->local_position();
    if (state().g_bIsLongScreen)
        object().set_local_y(object().local_position().y - long_screen_drop);
    // The screen height of the slider's top edge, where a pull is 0. It has to follow the shift
    // for long screens, which changes the local position it is taken from.
    m_fDragZeroToScreen = (object().size().y + world().screen().y) / 2 + object().local_position().y;
}

void myNewSlider::on_start() {
    GameManager& game = state();
    game.InitPlayerProperty();
    TestForSetMaxCue();
    spr_cue->set_sprite("animationCue/SameSizeCue/" + game.listCueAttribute.at(game.m_nUseCueIndex).strCueIndex);
    GetCueBallController().on_turn_over(this, &myNewSlider::drop_stroke);
}

CueBallController& myNewSlider::GetCueBallController() const {
    // Until the match knows its controller, the one in the scene is looked up, so on_start can
    // already subscribe to it.
    if (CueBallController* started = state().m_cueBallController)
        return *started;
    return world().root().at<CueBallController>("CueBall");
}

void myNewSlider::TestForSetMaxCue() {
    const GameManager& game = state();
    // Both limits have to change together: the shown power is a share of the first, the strength
    // the same share of the second. With a total of 300, half a pull shows 150 and strikes with
    // 63.
    m_fTotalCueFouce = static_cast<float>(game.m_nCuePower + ShotBonus::total().power);
    maxCueFouce = m_fTotalCueFouce * strength_per_power;
}

void myNewSlider::on_late_frame() {
    // Everything is derived from where the fill is now, so a tween of the fill carries the bar,
    // the handle and the opponent's number along.
    const float travel = m_vec3InitPos.y - spr_fill->local_position().y;
    spr_lit->fill = travel / m_fPowerHeight;
    obj_handle->set_anchored_position({0, -travel});
    if (m_bNowIsAiShoot)
        text_powerValue->set_number(static_cast<int>(state().aiMaxCueForce * spr_lit->fill / strength_per_power));
}

Vec2 myNewSlider::pull_point(float pull) const {
    // The inverse of the sum in on_pointer_down; change the two together.
    return {object().screen_rect().centre().x, m_fDragZeroToScreen - pull * m_fPowerHeight};
}

Vec3 myNewSlider::cue_position(float pull) const {
    return vec3_cueFirstPos + vec3_shootDir * pull * full_draw;
}

bool myNewSlider::may_stroke() const {
    return state().hasCueInMyHand && GetCueBallController().m_bIsMyTurn && !state().match_over();
}

void myNewSlider::ResetAll() {
    if (pulling_) // the controls are shown again a moment into a turn, when a quick player may already be pulling
        return;
    tween::kill(*spr_fill);
    // The height is 0 until on_create has run, and before that the initial position is not known
    // either.
    if (m_fPowerHeight > 0)
        spr_fill->set_local_position(m_vec3InitPos);
    text_powerValue->set_number(0);
    m_fPowerPercent = 0;
    m_nPower = 0;
}

void myNewSlider::drop_stroke() {
    // Pending calls go first, so that no strike is handed over after the turn. pulling_ has to be
    // cleared before ResetAll, which does nothing during a pull.
    cancel_calls();
    tween::kill(*GetCueBallController().obj_cue);
    pulling_ = m_bNowIsAiShoot = false;
    ResetAll();
}

void myNewSlider::take_up_cue() {
    const CueBallController& controller = GetCueBallController();
    // Points away from the shot, so adding it draws the cue back. The rest position is kept
    // because each pull is measured from it and not from where the cue is now.
    vec3_shootDir = -normalised(controller.lastShotDirection);
    vec3_cueFirstPos = controller.obj_cue->position();
}

void myNewSlider::pull_to(float pull) {
    m_fPowerPercent = std::clamp(pull, 0.f, 1.f);
    m_nPower = static_cast<int>(m_fPowerPercent * m_fTotalCueFouce);
    spr_fill->set_local_position(fill_position(m_fPowerPercent));
    text_powerValue->set_number(m_nPower);
    GetCueBallController().obj_cue->set_position(cue_position(m_fPowerPercent));
}

void myNewSlider::on_pointer_down(const engine::PointerEvent& event) {
    pulling_ = may_stroke();
    m_bCancleShoot = false;
    if (!pulling_)
        return;
    take_up_cue();
    // The press alone already sets a pull: with the zero at 900 and a height of 400, a pointer at
    // 700 gives 0.5.
    pull_to((m_fDragZeroToScreen - event.position.y) / m_fPowerHeight);
}

void myNewSlider::on_pointer_drag(const engine::PointerEvent& event) {
    if (!pulling_ || !may_stroke())
        return;
    const float across = event.position.x / world().screen().x;
    // A slider right of the centre is left when the pointer goes below 0.7 of the width, one on
    // the left when it goes above 0.3. The cancellation then holds until the next press.
    if (object().local_position().x > 0 ? across < 1 - own_side : across > own_side)
        m_bCancleShoot = true;
    else
        pull_to((m_fDragZeroToScreen - event.position.y) / m_fPowerHeight);
}

void myNewSlider::on_pointer_up(const engine::PointerEvent&) {
    // The pull ends here even if the stroke is no longer allowed.
    if (!std::exchange(pulling_, false) || !may_stroke())
        return;
    // Puts the cue back and sets the power to 0, which makes the check further down return. A pull
    // too small to show 1 ends the same way.
    if (m_bCancleShoot || m_nPower <= 0)
        pull_to(0);
    GameManager& game = state();
    CueBallController& controller = GetCueBallController();
    game.m_fPowerPercent = m_fPowerPercent;
    // Has to be set before strength_of_release, which treats a shot without this flag as a break.
    if (game.nGameMode == GameModeChallenge || game.nGameMode == GameModeLuckyTarget)
        controller.m_bIsCollisionBall = true; // these have no break
    if (m_nPower <= 0)
        return;
    game.hasCueInMyHand = false;
    controller.m_fCueMoveDistance = strength_of_release();
    nSoundndex = strike_sound(m_fPowerPercent);
    strike("WaitCueShootAni", &myNewSlider::WaitCueShootAni);
}

float myNewSlider::strength_of_release() {
    const float strength = maxCueFouce * m_fPowerPercent;
    if (GetCueBallController().m_bIsCollisionBall)
        return strength;
    // Only the shown number is raised. The local value keeps the real power, so a break at 200 is
    // still worked out as 200.
    const int power = std::exchange(m_nPower, m_nPower == curve_knee ? shown_at_knee : m_nPower);
    text_powerValue->set_number(m_nPower);
    return break_strength(strength, power);
}

void myNewSlider::ShootBySetPower() {
    if (!may_stroke())
        return;
    state().m_fPowerPercent = static_cast<float>(m_nSetShootPower) / m_fTotalCueFouce;
    state().hasCueInMyHand = false;
    m_nPower = m_nSetShootPower;
    // Skips the curve of break_strength but always gets the break's boost. With a total of 400,
    // the power of 200 is half, giving 84 and then about 94.
    GetCueBallController().m_fCueMoveDistance = maxCueFouce * state().m_fPowerPercent * break_boost;
    nSoundndex = Sound::AudioKickBall0;
    take_up_cue();
    strike("WaitCueShootAni", &myNewSlider::WaitCueShootAni);
}

void myNewSlider::strike(const char* call_name, void (myNewSlider::*hand_over)()) {
    // The cue passes its rest position by the follow-through. Contact comes at 0.27 of the 0.3
    // seconds, while it is still moving.
    tween::move(*GetCueBallController().obj_cue, vec3_cueFirstPos - vec3_shootDir * f_shootCueBallPlsuDis,
                strike_seconds)
        .ease(Ease::CubicIn);
    call_later(call_name, contact_seconds, hand_over);
    state().g_bCueBallInHole = false;
    state().g_bNeedMinusSpeed = true;
}

void myNewSlider::WaitCueShootAni() {
    // Also the first step of the opponent's hand-over. The strength must already be in the
    // controller, as this only gives the go-ahead.
    state().g_bIsCueBallFree = false;
    play_sound(nSoundndex);
    GetCueBallController().m_bCanShoot = true;
}

} // namespace game
