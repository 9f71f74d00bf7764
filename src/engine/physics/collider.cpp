/*
 * Turns walls and triggers from attributes into shapes, which answer casts themselves and are also
 * offered to the space for its solver. The base `configure` must run first in both, because it
 * finds the space and sets the level and height that the space asks about through `spans`. The
 * shapes take the object's place once, while being configured, so moving the object later leaves
 * them where they were.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/space.hpp"
#include "engine/templates/attributes.hpp"

namespace engine::physics {

REGISTER_TAG(Walls, "walls");
REGISTER_TAG(Trigger, "trigger");

namespace {

constexpr float usual_height = 0.2f;

} // namespace

bool Collider::spans(float y, float margin) const {
    // The height lies half above the level and half below: 0.2 at level 1 covers 0.9 to 1.1, and a
    // margin of 0.05 widens that to 0.85 to 1.15.
    return std::abs(y - level_) <= height_ / 2 + margin;
}

void Collider::configure(const Attributes& attributes) {
    level_ = object().position().y;
    height_ = attributes.number("height", usual_height);
    space_ = find_space();
    if (!space_)
        attributes.refuse("needs a <physics> that is made before it and lives as long");
    space_->add(*this);
}

std::optional<Touch> Walls::meet(Planar start, Planar velocity, double radius) const {
    std::optional<Touch> first;
    for (const Segment& segment : segments_)
        if (const auto touch = sweep(start, velocity, segment, radius + thickness_))
            if (!first || touch->time < first->time)
                first = touch;
    return first;
}

Vec3 Walls::closest_point(Vec3 point) const {
    const auto nearest_of = [&](const Segment& segment) { return physics::closest_point(segment, planar(point)); };
    const auto distance_to = [&](const Segment& segment) { return glm::distance(nearest_of(segment), planar(point)); };
    return spatial(nearest_of(std::ranges::min(segments_, {}, distance_to)), point.y);
}

void Walls::configure(const Attributes& attributes) {
    Collider::configure(attributes);
    thickness_ = attributes.number("thickness");
    const std::vector<float> numbers = attributes.numbers("points");
    if (numbers.size() < 4 || numbers.size() % 2 != 0)
        attributes.fail("points", "needs two or more pairs of x and z");
    const Planar origin = planar(object().position());
    const auto corner = [&](std::size_t i) { return origin + Planar(numbers[i], numbers[i + 1]); };
    // The modulo closes the chain: with three points, i ends at 4, and (4 + 2) % 6 leads back to
    // the first corner.
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        segments_.push_back({corner(i), corner((i + 2) % numbers.size())});
        space_->add_wall(*this, segments_.back());
    }
}

std::optional<Touch> Trigger::meet(Planar start, Planar velocity, double radius) const {
    return sweep(start, velocity, centre_, radius + radius_);
}

Vec3 Trigger::closest_point(Vec3 point) const {
    const Vec3 centre = spatial(centre_, point.y);
    // A point inside is moved out to the rim too: 0.5 from the centre of a radius of 2, it gets an
    // answer 1.5 away.
    return centre + normalised(point - centre) * static_cast<float>(radius_);
}

void Trigger::configure(const Attributes& attributes) {
    Collider::configure(attributes);
    centre_ = planar(object().position());
    radius_ = attributes.number("radius");
    space_->add_sensor(*this, {centre_, radius_});
}

} // namespace engine::physics
