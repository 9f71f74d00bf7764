/*
 * Ties the solver to the scene. In each step it reads the bodies into the solver, plays it, writes
 * the results back and then runs the lanes; during the play, contacts come back through `report`
 * as notices to the behaviours on the objects involved. Bodies, wall owners and sensor owners
 * share their indices with the solver's lists, so the numbers in a contact lead straight to the
 * colliders. Casts and overlap queries go round the solver and ask the colliders themselves.
 */
#include "engine/physics/space.hpp"

#include "engine/physics/lane.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

namespace engine::physics {

REGISTER_TAG(Space, "physics");

namespace {

struct CurrentSpace {
    Ref<Space> space;
};

using Notice = void (ContactHandler::*)(Collider&);

void tell(Collider* self, Notice notice, Collider* other) {
    if (!self || !other)
        return;
    const auto& behaviours = self->object().behaviours();
    // Goes by index and reads the size anew each time, because a handler may add behaviours while
    // it is being told.
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (auto* handler = dynamic_cast<ContactHandler*>(behaviours[i].get()))
            log::contain([&] { (handler->*notice)(*other); });
}

bool within_reach(const Collider* collider, float y, float radius, Layers layers) {
    return collider && collider->running() && (layers & layer_bit(collider->object().layer)) != 0 &&
           collider->spans(y, radius);
}

} // namespace

Space& space() {
    return *service<CurrentSpace>().space;
}

Space* find_space() {
    return service<CurrentSpace>().space.get();
}

Layers read_layers(const Attributes& attributes, std::string_view name) {
    Layers layers = 0;
    // Layers 1 and 3 give the bits 2 and 8, so a mask of 10.
    for (const float layer : attributes.numbers(name))
        layers |= layer_bit(static_cast<int>(layer));
    return layers;
}

void Space::configure(const Attributes& attributes) {
    passing_layers_ = read_layers(attributes, "passing-layers");
    // From here on `find_space` gives this one, which is how colliders configured later join it.
    service<CurrentSpace>().space = this;
}

std::optional<Hit> Space::cast(Vec3 origin, float radius, Vec3 direction, float distance, Layers layers) const {
    // A direction straight up or down has no level part, and normalising zero would give no usable
    // way.
    if (planar(direction) == Planar(0))
        return std::nullopt;
    // At unit length, the time of a touch is also its distance: (3, 5, 4) becomes (0.6, 0.8), and
    // a touch at time 2 lies 2 units off.
    const Planar way = glm::normalize(planar(direction));
    std::optional<Hit> hit;
    double nearest = distance;
    for (Collider* collider : colliders_) {
        if (!within_reach(collider, origin.y, radius, layers))
            continue;
        const auto touch = collider->meet(planar(origin), way, radius);
        if (!touch || touch->time > nearest)
            continue;
        nearest = touch->time;
        // Steps from the centre at contact back to the surface. A radius of 0.5 moving along +x
        // that touches at 2.5 with normal (-1, 0) gives a point 3 units from the origin.
        const Planar point = planar(origin) + way * nearest - touch->normal * static_cast<double>(radius);
        hit = Hit{collider, static_cast<float>(nearest), spatial(point, origin.y)};
    }
    return hit;
}

std::vector<Collider*> Space::overlapping(Vec3 centre, float radius, Layers layers) const {
    std::vector<Collider*> found;
    // Distance is measured to the outline, so a small sphere well inside a large trigger does not
    // find it.
    for (Collider* collider : colliders_)
        if (within_reach(collider, centre.y, radius, layers) &&
            glm::distance(collider->closest_point(centre), centre) <= radius)
            found.push_back(collider);
    return found;
}

Solver Space::snapshot() {
    // Objects may have been moved since the last step, and the copy must start from where they are
    // now.
    read_objects();
    return solver_;
}

std::size_t Space::add_ball(Body& body, const Ball& ball) {
    bodies_.emplace_back(body);
    solver_.balls.push_back(ball);
    // Both lists grow together, so this index fits the body and its ball alike.
    return bodies_.size() - 1;
}

void Space::add_wall(Collider& owner, const Segment& wall) {
    // Walls off the level are kept from the solver only; `Collider::configure` has already listed
    // their owner, so casts at their own height still hit them.
    if (!owner.spans(object().position().y, 0))
        return;
    wall_owners_.emplace_back(owner);
    solver_.walls.push_back(wall);
}

void Space::add_sensor(Collider& owner, const Sensor& sensor) {
    if (!owner.spans(object().position().y, 0))
        return;
    sensor_owners_.emplace_back(owner);
    solver_.sensors.push_back(sensor);
}

void Space::add_lane(Lane& lane) {
    lanes_.emplace_back(lane);
}

void Space::on_simulate() {
    const double seconds = world().running_step();
    read_objects();
    solver_.step(seconds, [this](std::span<const Contact> contacts) { report(contacts); });
    for (Body* body : bodies_)
        if (body && body->running() && body->freedom() == Freedom::Loose)
            body->drift(seconds);
    // Must come before the lanes, which read and set the places of the objects, not of the balls.
    write_objects();
    run_lanes(seconds);
}

void Space::read_objects() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (Body* body = bodies_[i])
            body->read_object();
        else
            solver_.balls[i].present = false;
    }
}

void Space::write_objects() {
    for (Body* body : bodies_)
        if (body)
            body->write_object();
}

void Space::report(std::span<const Contact> contacts) {
    // The solver is in the middle of a step here. Writing first shows handlers the places and
    // velocities at contact, and reading at the end takes their changes into the rest of the step.
    write_objects();
    // All enters of an impact go out before its first exit, even when it struck several pairs.
    for (const Notice notice : {&ContactHandler::on_contact_enter, &ContactHandler::on_contact_exit}) {
        for (const Contact& contact : contacts) {
            Body* body = bodies_[contact.ball];
            if (contact.with == Contact::With::Wall) {
                tell(body, notice, wall_owners_[contact.other]);
            } else if (contact.with == Contact::With::Ball) {
                tell(body, notice, bodies_[contact.other]);
                tell(bodies_[contact.other], notice, body);
            }
        }
    }
    for (const Contact& contact : contacts)
        if (contact.with == Contact::With::Sensor)
            tell(bodies_[contact.ball], &ContactHandler::on_trigger_enter, sensor_owners_[contact.other]);
    read_objects();
}

void Space::run_lanes(double seconds) {
    for (Lane* lane : lanes_) {
        if (!lane)
            continue;
        for (Body* body : bodies_) {
            if (body && body->freedom() == Freedom::Loose && lane->catches(*body)) {
                // Enter and exit follow at once, as the lane keeps the body from now on and
                // `catches` will not report it again while it is queued.
                tell(body, &ContactHandler::on_contact_enter, lane);
                tell(body, &ContactHandler::on_contact_exit, lane);
            }
        }
        lane->carry(seconds);
    }
}

} // namespace engine::physics
