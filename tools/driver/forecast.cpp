/*
 * Keeps one copy of the physics table and plays each stroke on a fresh copy of that, so a forecast
 * moves no ball of the running game. The constructor puts the cue ball at index 0, and the contact
 * rules, the scratch test and the list of object balls all rely on that place. A stroke is stepped
 * with simple pocket, contact and drag rules until the balls sleep or the time runs out, and the
 * outcome is then read off the copy.
 */
#include "driver/forecast.hpp"

#include "game/match/ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/power_slider.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace driver {

using namespace game;

namespace {

constexpr double speed_per_strength = 0.32;
constexpr double slow_speed = 1.3;
constexpr double rest_speed = 0.05;
constexpr double longest_shot = 20; // seconds

// A ball is put to sleep only when both its speed and its roll are under the rest speed, so one
// that has stopped but still rolls in place goes on. The cue ball is put to sleep too but is never
// given the slow drag.
void slow_down(physics::Ball& ball, bool is_cue_ball, double slow_drag) {
    if (!ball.present || ball.asleep())
        return;
    const double speed = glm::length(ball.velocity);
    if (speed < rest_speed && glm::length(ball.roll) < rest_speed)
        ball.sleep();
    else if (speed < slow_speed && !is_cue_ball)
        ball.drag = slow_drag;
}

} // namespace

Forecast::Forecast() : table_(physics::space().snapshot()) {
    const PutBallsForStartScript& rack = *state().m_cueBallController->script_spawn;
    const std::vector<physics::Ball> all = std::exchange(table_.balls, {});
    // Each number in play takes the snapshot ball nearest to its rack position in x and z, so the
    // order of the numbers becomes the order of the indices.
    for (const int number : rack.balls_in_play()) {
        const Vec3 place = rack.position_of(number);
        table_.balls.push_back(std::ranges::min(all, {}, [&](const physics::Ball& ball) {
            return glm::distance(ball.position, physics::Planar(place.x, place.z));
        }));
    }
    const float full_power = UIManager::Instance()->spr_myNewSlider->m_fTotalCueFouce;
    // A full-power strength of 200 would give a speed of 64, and a pull of 0.5 half of that.
    full_speed_ = full_power * myNewSlider::strength_per_power * speed_per_strength;
}

Forecast::Outcome Forecast::play(Stroke stroke) const {
    physics::Solver table = table_;
    physics::Ball& cue_ball = table.balls.front();
    cue_ball.velocity = physics::Planar(engine::heading(stroke.degrees)) * (stroke.pull * full_speed_);

    Outcome outcome;
    const physics::Solver::Listener rules = [&](std::span<const physics::Contact> contacts) {
        for (const physics::Contact& contact : contacts) {
            if (contact.with == physics::Contact::With::Sensor) {
                // The ball is marked and not erased, because the contact indices and the cue_ball
                // reference point into this vector.
                table.balls[contact.ball].present = false;
                // The comparison adds 1 for an object ball and 0 for the cue ball, whose fall is
                // reported as a scratch instead.
                outcome.pots += contact.ball != 0;
            } else if (contact.ball == 0) {
                cue_ball.set_angular_velocity(glm::dvec3(0));
            }
        }
    };
    const double slow_drag = state().g_fColorBallLowSpeedDrag;
    // Balls still moving after 20 seconds are reported where they are at that moment.
    for (double time = 0; time < longest_shot && !table.asleep(); time += engine::default_physics_step) {
        table.step(engine::default_physics_step, rules);
        for (physics::Ball& ball : table.balls)
            slow_down(ball, &ball == &cue_ball, slow_drag);
    }
    outcome.scratch = !cue_ball.present;
    outcome.balls = object_balls(table);
    return outcome;
}

std::vector<float> Forecast::aims_at(Vec2 ball, int count) const {
    const Vec2 way = ball - Vec2(table_.balls.front().position);
    const float straight = std::atan2(way.y, way.x);
    // At a distance of four radii this is asin(0.5), or 30 degrees to either side. The cap at 1
    // keeps asin defined when the centres are closer than two radii.
    const float thinnest = std::asin(std::min(2 * ball_radius / glm::length(way), 1.f));
    std::vector<float> aims;
    // Three aims fall at -0.5, 0 and 0.5 of the half width, and a single aim goes straight at the
    // ball.
    for (int index = 1; index <= count; ++index)
        aims.push_back(glm::degrees(straight + thinnest * (2.f * index / (count + 1) - 1)));
    return aims;
}

std::vector<Vec2> Forecast::object_balls(const physics::Solver& table) {
    std::vector<Vec2> places;
    for (const physics::Ball& ball : std::span(table.balls).subspan(1))
        if (ball.present)
            places.emplace_back(ball.position);
    return places;
}

} // namespace driver
