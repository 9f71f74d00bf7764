#pragma once

#include "engine/physics/sweep.hpp"

namespace engine::physics {

/// A solid sphere that moves in the plane and spins about all three axes. Units are world units and seconds.
struct Ball {
    Planar position{0};
    Planar velocity{0};
    Planar roll{0};  ///< the velocity at which its spin would make it roll without slipping
    double spin = 0; ///< radians a second about the vertical

    double radius = 0.5;
    double mass = 1;
    double drag = 0;                ///< the fraction of its speed that it loses in a second
    double angular_drag = 0;        ///< the same for its spin
    double max_angular_speed = 350; ///< radians a second
    bool present = true;            ///< the solver leaves an absent ball alone
    bool solid = true;              ///< one that is not moves on, but meets nothing

    bool travelling() const { return velocity != Planar(0); }
    bool asleep() const { return !travelling() && roll == Planar(0) && spin == 0; }
    void sleep();

    glm::dvec3 angular_velocity() const { return {roll.y / radius, spin, -roll.x / radius}; }
    /// Keeps to `max_angular_speed`.
    void set_angular_velocity(glm::dvec3 angular);
    double inertia() const { return 0.4 * mass * radius * radius; }
    double energy() const;

    /// An impulse at `offset` from its centre.
    void strike(glm::dvec3 impulse, glm::dvec3 offset = glm::dvec3(0));
    /// What drag and the cloth do to its motion in that time.
    void rub(double seconds);
    /// Rebounds from a wall whose normal points at the ball.
    void bounce(Planar normal);

private:
    void cap_spin();
};

} // namespace engine::physics
