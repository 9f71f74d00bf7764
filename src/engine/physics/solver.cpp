/*
 * Plays a step as a chain of events: it finds the earliest contact in the time left, moves the
 * balls up to it, resolves it, tells the listener and starts again. Between events the balls move
 * in straight lines, so a change of velocity makes earlier forecasts worthless, and the search is
 * done afresh each time. Sensors take part as events too, but change no velocity; `sensed_`
 * remembers who is inside from one step to the next.
 */
#include "engine/physics/solver.hpp"

#include "engine/physics/impact.hpp"

#include <algorithm>

namespace engine::physics {

namespace {

// When this runs out, the time still left in the step is not played.
constexpr int most_events = 1000; // in one step

bool holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::find(contacts, contact) != contacts.end();
}

/// A quick test that rules out most walls.
bool boxes_meet(const Segment& a, const Segment& b, double margin) {
    // Boxes that only touch count as meeting. A segment with both ends in one place stands for a
    // point, which is how sensors are tested.
    return std::min(a.from.x, a.to.x) - margin <= std::max(b.from.x, b.to.x) &&
           std::min(b.from.x, b.to.x) - margin <= std::max(a.from.x, a.to.x) &&
           std::min(a.from.y, a.to.y) - margin <= std::max(b.from.y, b.to.y) &&
           std::min(b.from.y, b.to.y) - margin <= std::max(a.from.y, a.to.y);
}

} // namespace

void Solver::step(double seconds, const Listener& listener) {
    // Once a ball has left a sensor, or is no longer present, its entry goes, so that it can be
    // noticed again.
    std::erase_if(sensed_, [&](const Contact& entry) { return !overlaps(balls[entry.ball], sensors[entry.other]); });
    for (Ball& ball : balls)
        if (ball.present && !ball.asleep())
            ball.rub(seconds);

    std::vector<Contact> reported;
    for (int count = 0; count < most_events; ++count) {
        const Event event = next_event(seconds);
        advance(event.touch.time);
        seconds -= event.touch.time;
        // No contact means that the event was the end of the step, and `advance` has just used up
        // the remaining time.
        if (!event.contact)
            return;
        std::vector<Contact> contacts = resolve(*event.contact, event.touch.normal);
        // A pair that meets again in the same step is resolved again but not reported again. Balls
        // match in either order: 3 with 5 is the same pair as 5 with 3.
        std::erase_if(contacts, [&](const Contact& contact) {
            const bool between_balls = contact.with == Contact::With::Ball;
            return holds(reported, contact) ||
                   (between_balls && holds(reported, {contact.other, contact.with, contact.ball}));
        });
        reported.insert(reported.end(), contacts.begin(), contacts.end());
        if (listener && !contacts.empty())
            listener(contacts);
    }
}

bool Solver::asleep() const {
    return std::ranges::all_of(balls, [](const Ball& ball) { return !ball.present || ball.asleep(); });
}

Solver::Event Solver::next_event(double limit) const {
    // Starts as an event without contact at the limit. Touches must come strictly earlier to
    // replace it, so one exactly at the limit is left for the next step, and of two at the same
    // time the first one found stays.
    Event earliest{{limit}};
    for (std::size_t index = 0; index < balls.size(); ++index)
        if (balls[index].present && balls[index].solid && balls[index].travelling())
            look_ahead(index, earliest);
    return earliest;
}

void Solver::look_ahead(std::size_t index, Event& earliest) const {
    const Ball& ball = balls[index];
    const auto consider = [&](const std::optional<Touch>& touch, Contact::With with, std::size_t other) {
        if (touch && touch->time < earliest.touch.time)
            earliest = {*touch, Contact{index, with, other}};
    };

    for (std::size_t i = 0; i < balls.size(); ++i) {
        const Ball& other = balls[i];
        // Two moving balls are swept once, from the lower index. If 1 and 2 move and 0 rests, ball
        // 2 skips 1 and itself but must still test 0, which starts no search of its own.
        const bool seen_already = i <= index && other.travelling();
        if (other.present && other.solid && !seen_already)
            consider(sweep(ball.position, ball.velocity - other.velocity, other.position, ball.radius + other.radius),
                     Contact::With::Ball, i);
    }
    // The path reaches only as far as the earliest event so far, so testing the balls first lets
    // the box test drop more walls and sensors.
    const Segment path{ball.position, ball.position + ball.velocity * earliest.touch.time};
    for (std::size_t i = 0; i < walls.size(); ++i)
        if (boxes_meet(path, walls[i], ball.radius))
            consider(sweep(ball.position, ball.velocity, walls[i], ball.radius), Contact::With::Wall, i);
    for (std::size_t i = 0; i < sensors.size(); ++i) {
        const Sensor& sensor = sensors[i];
        const double reach = ball.radius + sensor.radius;
        // Without the look into `sensed_`, a ball inside a sensor would raise the same event again
        // and again and use up `most_events`.
        if (boxes_meet(path, {sensor.centre, sensor.centre}, reach) &&
            !holds(sensed_, {index, Contact::With::Sensor, i}))
            consider(overlaps(ball, sensor) ? Touch{} : sweep(ball.position, ball.velocity, sensor.centre, reach),
                     Contact::With::Sensor, i);
    }
}

void Solver::advance(double seconds) {
    for (Ball& ball : balls)
        if (ball.present)
            ball.position += ball.velocity * seconds;
}

// Gives the contacts to report. An impact of two balls can yield more than the one asked for,
// since `collide` passes the shock on to balls that lie against them.
std::vector<Contact> Solver::resolve(const Contact& contact, Planar normal) {
    if (contact.with == Contact::With::Ball) {
        std::vector<Contact> contacts;
        for (const auto& [first, second] : collide(balls, {contact.ball, contact.other}))
            contacts.push_back({first, Contact::With::Ball, second});
        return contacts;
    }
    if (contact.with == Contact::With::Wall)
        balls[contact.ball].bounce(normal);
    else
        sensed_.push_back(contact);
    return {contact};
}

bool Solver::overlaps(const Ball& ball, const Sensor& sensor) const {
    return ball.present && glm::distance(ball.position, sensor.centre) <= ball.radius + sensor.radius;
}

} // namespace engine::physics
