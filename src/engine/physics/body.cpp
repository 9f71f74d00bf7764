/*
 * Ties an object of the scene to a ball in the space's solver. `read_object` copies the object's
 * place and state into the ball, and `write_object` copies the ball's place back. The ball knows
 * only the plane, so height is kept here, in `written_`, and vertical speed in `climb_`. The
 * solver is given only level bodies to move; `drift` moves a body without it, and a frozen body
 * ignores velocities and impulses.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/space.hpp"
#include "engine/scene/shapes.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

namespace engine::physics {

REGISTER_BEHAVIOUR(Body);

namespace {

constexpr double same_place = 1e-4; // a cast that starts this near a ball's centre is that ball's own

} // namespace

Ball& Body::ball() const {
    return space_->solver_.balls[index_];
}

void Body::set_velocity(Vec3 velocity) {
    if (freedom_ == Freedom::Frozen)
        return;
    ball().velocity = planar(velocity);
    // Only a loose body may leave its height; for a level one the vertical part is dropped.
    climb_ = freedom_ == Freedom::Loose ? velocity.y : 0;
}

void Body::add_impulse(Vec3 impulse, Vec3 world_point) {
    if (freedom_ == Freedom::Frozen)
        return;
    // The offset from the centre is the lever arm: an impulse that points through the centre adds
    // no spin.
    ball().strike(impulse, world_point - position());
    if (freedom_ == Freedom::Loose)
        climb_ += static_cast<float>(impulse.y / ball().mass);
}

void Body::add_angular_impulse(Vec3 impulse) {
    // With mass 1 and radius 0.5 the inertia is 0.1, so an impulse of 1 adds 10 radians a second.
    if (freedom_ != Freedom::Frozen)
        set_angular_velocity(angular_velocity() + impulse / static_cast<float>(ball().inertia()));
}

void Body::sleep() {
    ball().sleep();
    climb_ = 0;
}

void Body::set_freedom(Freedom freedom) {
    freedom_ = freedom;
    climb_ = 0;
    if (freedom == Freedom::Frozen)
        sleep();
}

// With radius 0.5 at height 1 and a margin of 0.1, heights from 0.4 to 1.6 count. A loose body
// spans none.
bool Body::spans(float y, float margin) const {
    return freedom_ != Freedom::Loose && std::abs(y - position().y) <= radius() + margin;
}

std::optional<Touch> Body::meet(Planar start, Planar velocity, double radius) const {
    if (glm::distance(start, centre()) < same_place)
        return std::nullopt;
    // Adding the radii lets the moving circle be swept as a point: two of radius 0.5 touch when
    // their centres are 1 apart.
    return sweep(start, velocity, centre(), radius + ball().radius);
}

Vec3 Body::closest_point(Vec3 point) const {
    return position() + normalised(point - position()) * radius();
}

void Body::configure(const Attributes& attributes) {
    Collider::configure(attributes);
    written_ = position();
    index_ = space_->add_ball(*this, {.position = planar(written_),
                                      .radius = object().size().x / 2,
                                      .mass = attributes.number("mass", 1),
                                      .drag = attributes.number("drag"),
                                      .angular_drag = attributes.number("angular-drag")});
}

void Body::read_object() {
    Ball& state = ball();
    state.position = centre();
    // Loose and frozen bodies are absent to the solver, which leaves them alone.
    state.present = running() && freedom_ == Freedom::Level;
    state.solid = (space_->passing_layers_ & layer_bit(object().layer)) == 0;
    written_ = position();
}

void Body::write_object() {
    written_ = spatial(ball().position, written_.y);
    object().set_local_position(written_);
}

// Drag of 0.5 over 0.1 seconds keeps 0.95 of the speed. The roll is set to match the velocity, so
// the ball turns without slipping. The object itself moves only at `write_object`.
void Body::drift(double seconds) {
    const double kept = 1 - ball().drag * seconds;
    ball().velocity *= kept;
    ball().roll = ball().velocity;
    ball().position += ball().velocity * seconds;
    climb_ *= static_cast<float>(kept);
    written_.y += climb_ * static_cast<float>(seconds);
}

void Body::on_animate() {
    // The check keeps a body without spin from dividing by zero. The turn multiplies from the left
    // because its axis is in world directions.
    if (const float rate = glm::length(angular_velocity()); rate > 0) {
        const Quat turn = glm::angleAxis(rate * world().delta(), angular_velocity() / rate);
        object().set_local_rotation(glm::normalize(turn * object().local_rotation()));
    }
    // Frames and physics steps do not keep time with each other; without the lead a rolling ball would judder.
    float ahead = speed() * world().physics_lead();
    // The lead ends at the first obstacle, so that the ball is not drawn inside something it has
    // yet to meet.
    if (ahead > 0 && freedom_ == Freedom::Level)
        if (const auto obstacle = space_->cast(position(), radius(), velocity(), ahead))
            ahead = obstacle->distance;
    // Only the drawn sphere gets the lead; the object's position stays as physics left it.
    lead_ = normalised(velocity()) * ahead;
    if (auto* sphere = object().get<Sphere>())
        sphere->lead = lead_;
}

} // namespace engine::physics
