// What it means when a ball meets another or a cushion: sounds, fouls, and the cue ball's draw and stop.
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/freeze_y_position.hpp"
#include "game/table/table_cosmetics.hpp"

namespace game {

namespace {

constexpr float hard_click_speed = 0.95f;
constexpr float medium_click_speed = 0.7f;
constexpr float audible_cushion_speed = 0.8f;

constexpr float draw_below = -0.25f; // the height on the spin disc under which a shot draws
constexpr float draw_spent = -2;     // that height once the draw has had its effect

struct StopShare {
    float below_degrees;
    float share;
};
/// How much of its speed along the shot a cue ball loses on its first ball, by the angle of the cut.
constexpr StopShare stop_shares[]{{6, 0.8f}, {10, 0.7f}, {20, 0.65f}, {30, 0.6f}, {50, 0.5f}, {360, 0.45f}};
/// A cut is read to a hundredth of a degree to find its row. The places of the balls carry rounding of some
/// hundred-thousandths of a degree, which would otherwise put a half-ball hit (30 degrees) in one row or the next by
/// the way the shot points.
constexpr float steps_per_degree = 100;

const StopShare& stop_share(float cut) {
    const float read = std::round(cut * steps_per_degree) / steps_per_degree;
    return *std::ranges::upper_bound(stop_shares, read, {}, &StopShare::below_degrees);
}

void play_click(float speed) {
    AudioManager::Instance()->playBallCollusionSound(speed > hard_click_speed     ? Sound::AudioCollusionBall0
                                                     : speed > medium_click_speed ? Sound::AudioCollusionBall1
                                                                                  : Sound::AudioCollusionBall2);
}

/// The loss along the shot's line, or none when the ball already runs against it on that line. Judged on the table's
/// x and z one by one, it would play a shot differently for each way that the shot points.
Vec3 unless_running_back(Vec3 loss, Vec3 velocity) {
    return glm::dot(loss, velocity) < 0 ? Vec3(0) : loss;
}

} // namespace

void FreezeYPosition::on_contact_enter(physics::Collider& other) {
    if (!m_bBallLiving)
        return myRigid->set_velocity({0, myRigid->velocity().y, 0});
    if (!vec3_lastPos)
        vec3_lastPos = myRigid->position();
    if (is_cushion(other))
        return touch_cushion();
    if (object_ball_number(other) == 0) {
        m_bIsCueBallCollision = true;
        return;
    }
    play_click(myRigid->speed());
    if (!is_cue_ball())
        return;
    play_click(myRigid->speed());
    if (!std::exchange(state().firstCollisionBall, true))
        judge_first_contact(other);
}

void FreezeYPosition::touch_cushion() {
    GameManager& match = state();
    if (match.firstCollisionBall) {
        ++match.cushionCount;
        m_bIsCollision = true;
    }
    if (!is_cue_ball() && std::ranges::count(match.list_ballTouchCushion, object().tag) == 0)
        match.list_ballTouchCushion.push_back(object().tag);
    if (myRigid->speed() > audible_cushion_speed)
        play_sound(Sound::AudioCollusion);
}

void FreezeYPosition::judge_first_contact(physics::Collider& other) {
    GameManager& match = state();
    const int first = object_ball_number(other);
    const bool open = !match.playersHaveHitTypes;
    if (open || (shooter_is_on_black() && first == black_number))
        showKickBallSpecial(other.closest_point(myRigid->position()));
    else if (shooter_is_on_black() || !is_shooters_ball(first))
        match.g_bHasFault = true;
}

void FreezeYPosition::showKickBallSpecial(Vec3 vec3Pos) const {
    show_table_effect("ShootSpecial", state().m_nUseShootSpecialIndex, vec3Pos);
}

void FreezeYPosition::on_contact_exit(physics::Collider& other) {
    GameManager& match = state();
    if (!m_bBallLiving || !is_cue_ball() || object_ball_number(other) == 0 || match.m_fLowShotPercent <= draw_spent)
        return;
    const Vec3 shot = normalised(object().need<CueBallController>().lastShotDirection);
    const float cut = std::abs(turn_between(other.object().position() - myRigid->position(), shot));
    const Vec3 velocity = myRigid->velocity();
    const Vec3 onward = shot * (myRigid->speed() * std::cos(glm::radians(cut)));
    const bool stop_due = std::exchange(match.g_bNeedMinusSpeed, false);
    if (match.m_fLowShotPercent < draw_below) {
        match.m_fLowShotPercent = draw_spent;
        myRigid->set_velocity(velocity - onward);
    } else if (stop_due) {
        myRigid->set_velocity(velocity - unless_running_back(onward * stop_share(cut).share, velocity));
    }
}

/// On the cue ball: a first hit on a ball that is not the shooter's gives the other side ball in hand.
class CueBallCollision : public Behaviour, public physics::ContactHandler {
    void on_contact_enter(physics::Collider& other) override {
        GameManager& match = state();
        const int number = object_ball_number(other);
        if (number != 0 && std::exchange(match.bCueballFirstHint, false) && match.playersHaveHitTypes)
            match.g_bIsCueBallFree =
                !object().need<CueBallController>().is_remaining(match.g_nNowShootPlayerID, number);
    }
};

REGISTER_BEHAVIOUR(CueBallCollision);

} // namespace game
