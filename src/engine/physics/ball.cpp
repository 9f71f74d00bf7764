#include "engine/physics/ball.hpp"

#include <algorithm>

namespace engine::physics {

namespace {

constexpr double sliding_loss = 8;   // units a second squared
constexpr double rolling_loss = 0.3; // units a second squared
constexpr double spin_loss = 25;     // radians a second squared

// Friction at the surface of a solid sphere changes its surface speed 2.5 times as much as its velocity, so
// two sevenths of a slip come out of the velocity.
constexpr double surface_gain = 2.5;
constexpr double slip_share = 2.0 / 7;

constexpr double wall_restitution = 0.86;
constexpr double wall_softening = 0.01; // restitution lost for each unit a second of approach
constexpr double least_wall_restitution = 0.5;
constexpr double wall_grip = 0.35; // the most that spin adds along a wall, as a fraction of the approach speed

double lessened(double value, double loss) {
    return std::copysign(std::max(std::abs(value) - loss, 0.0), value);
}

} // namespace

void Ball::sleep() {
    velocity = roll = Planar(0);
    spin = 0;
}

void Ball::set_angular_velocity(glm::dvec3 angular) {
    roll = Planar(-angular.z, angular.x) * radius;
    spin = angular.y;
    cap_spin();
}

double Ball::energy() const {
    const glm::dvec3 angular = angular_velocity();
    return (mass * glm::dot(velocity, velocity) + inertia() * glm::dot(angular, angular)) / 2;
}

void Ball::strike(glm::dvec3 impulse, glm::dvec3 offset) {
    velocity += Planar(impulse.x, impulse.z) / mass;
    set_angular_velocity(angular_velocity() + glm::cross(offset, impulse) / inertia());
}

void Ball::cap_spin() {
    const double squared = glm::dot(roll, roll) / (radius * radius) + spin * spin;
    if (squared <= max_angular_speed * max_angular_speed)
        return;
    const double kept = max_angular_speed / std::sqrt(squared);
    roll *= kept;
    spin *= kept;
}

void Ball::rub(double seconds) {
    cap_spin();
    velocity *= 1 - drag * seconds;
    roll *= 1 - angular_drag * seconds;
    spin = lessened(spin * (1 - angular_drag * seconds), spin_loss * seconds);

    const Planar slip = velocity - roll;
    if (const double slip_speed = glm::length(slip); slip_share * slip_speed > sliding_loss * seconds) {
        const Planar friction = slip * (sliding_loss * seconds / slip_speed);
        velocity -= friction;
        roll += friction * surface_gain;
    } else {
        velocity -= slip * slip_share;
        if (const double speed = glm::length(velocity); speed > 0)
            velocity *= lessened(speed, rolling_loss * seconds) / speed;
        roll = velocity;
    }
    cap_spin();
}

void Ball::bounce(Planar normal) {
    const double energy_before = energy();
    const double approach = -glm::dot(velocity, normal);
    const double restitution = std::max(least_wall_restitution, wall_restitution - wall_softening * approach);
    // Slowing the whole motion, not only its part into the wall, keeps the rebound on the mirror line.
    const double kept = 1 - (1 - restitution) * approach / glm::length(velocity);
    velocity = glm::reflect(velocity, normal) * kept;
    roll = glm::reflect(roll, normal) * kept;

    const double throw_speed = std::min(slip_share * radius * std::abs(spin), wall_grip * approach);
    velocity += Planar(normal.y, -normal.x) * std::copysign(throw_speed, spin);
    spin = lessened(spin, surface_gain * throw_speed / radius);

    if (const double energy_after = energy(); energy_after > energy_before) {
        const double excess = std::sqrt(energy_after / energy_before);
        velocity /= excess;
        roll /= excess;
        spin /= excess;
    }
}

} // namespace engine::physics
