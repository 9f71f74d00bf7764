#pragma once

#include "engine/physics/ball.hpp"
#include "engine/physics/collider.hpp"

namespace engine::physics {

enum class Freedom {
    Level,  ///< it keeps its height, and collides
    Frozen, ///< it stays as it is; casts still hit it
    Loose,  ///< it has left the plane, and passes through everything, casts included
};

/// A ball as wide as its object, which the physics moves and turns. To put it somewhere, move the object.
/// Its parent must lie unturned at the world's origin.
class Body : public Collider {
public:
    float radius() const { return static_cast<float>(ball().radius); }
    Vec3 position() const { return object().local_position(); }
    /// Where it is drawn in this frame: ahead of the last physics step.
    Vec3 drawn_position() const { return position() + lead_; }

    Vec3 velocity() const { return spatial(ball().velocity, climb_); }
    void set_velocity(Vec3 velocity);
    float speed() const { return glm::length(velocity()); }
    /// Radians a second.
    Vec3 angular_velocity() const { return ball().angular_velocity(); }
    void set_angular_velocity(Vec3 angular) { ball().set_angular_velocity(angular); }
    void set_max_angular_speed(float limit) { ball().max_angular_speed = limit; }
    float drag() const { return static_cast<float>(ball().drag); }
    void set_drag(float drag) { ball().drag = drag; }
    void set_mass(float mass) { ball().mass = mass; }

    /// Impulses take effect at once.
    void add_impulse(Vec3 impulse) { add_impulse(impulse, position()); }
    void add_impulse(Vec3 impulse, Vec3 world_point);
    void add_angular_impulse(Vec3 impulse);
    /// Asleep, both its velocities are exactly zero.
    void sleep();
    bool asleep() const { return ball().asleep() && climb_ == 0; }

    Freedom freedom() const { return freedom_; }
    void set_freedom(Freedom freedom);

    bool spans(float y, float margin) const override;
    std::optional<Touch> meet(Planar start, Planar velocity, double radius) const override;
    Vec3 closest_point(Vec3 point) const override;
    void configure(const Attributes& attributes) override;

private:
    friend class Space;

    Ball& ball() const;
    /// Its exact place, unless the object was moved since the last step.
    Planar centre() const { return position() == written_ ? ball().position : planar(position()); }
    void read_object();
    void write_object();
    void drift(double seconds);
    void on_animate() override;

    std::size_t index_ = 0;
    Freedom freedom_ = Freedom::Level;
    float climb_ = 0; ///< the upward velocity of a loose body
    Vec3 written_{0};
    Vec3 lead_{0};
};

} // namespace engine::physics
