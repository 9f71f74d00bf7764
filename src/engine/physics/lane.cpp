/*
 * Catches loose bodies into a queue and runs them down a straight line towards -z. The space
 * offers bodies to `catches` and then calls `carry`, which works through the queue in the order of
 * catching.
 */
#include "engine/physics/lane.hpp"

#include "engine/physics/space.hpp"
#include "engine/templates/attributes.hpp"

namespace engine::physics {

REGISTER_TAG(Lane, "lane");

Vec3 Lane::closest_point(Vec3 point) const {
    return {top_.x, point.y, std::clamp(point.z, end_, top_.z)};
}

void Lane::configure(const Attributes& attributes) {
    Collider::configure(attributes);
    top_ = object().position();
    end_ = std::min(attributes.number("end"), top_.z);
    slope_ = attributes.number("slope");
    space_->add_lane(*this);
}

bool Lane::catches(Body& body) {
    const Vec3 place = body.position();
    // The base `spans` is named outright because the lane's own gives false, to keep casts out. A
    // body already queued is not caught twice.
    if (place.x < top_.x || !Collider::spans(place.y, 0) || std::ranges::count(queue_, &body, &Ref<Body>::get) > 0)
        return false;
    queue_.emplace_back(body);
    return true;
}

void Lane::carry(double seconds) {
    std::erase_if(queue_, [](const Ref<Body>& body) { return !body || body->freedom() != Freedom::Loose; });
    float stop = end_;
    for (Body* body : queue_) {
        const float z = std::max(body->position().z, std::min(stop, top_.z));
        const float pace = std::min(body->velocity().z, 0.f) - slope_ * static_cast<float>(seconds);
        body->object().set_local_position({top_.x, top_.y, z});
        if (z > stop)
            body->set_velocity({0, 0, pace});
        else
            body->sleep();
        // With `end` at -10 and radii of 0.5, the first body rests at -10 and the next at -9.
        stop = z + 2 * body->radius();
    }
}

} // namespace engine::physics
