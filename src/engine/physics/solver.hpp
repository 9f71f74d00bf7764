#pragma once

#include "engine/physics/ball.hpp"

#include <functional>
#include <span>
#include <vector>

namespace engine::physics {

/// A round area that notices the balls that touch it, and stops none.
struct Sensor {
    Planar centre{0};
    double radius = 0;
};

struct Contact {
    enum class With { Ball, Wall, Sensor };

    std::size_t ball = 0;
    With with = With::Ball;
    std::size_t other = 0; ///< an index into the solver's list of that kind

    bool operator==(const Contact&) const = default;
};

/// Moves balls among walls, from one exact moment of impact to the next. It is a plain value: a copy plays on alone,
/// and the same start always gives the same end, bit for bit.
class Solver {
public:
    /// Told at the moment of an impact: positions are those at contact, velocities those after it. It may change the
    /// balls, but not add any. A pair is reported at most once in a step.
    using Listener = std::function<void(std::span<const Contact>)>;

    std::vector<Ball> balls;
    std::vector<Segment> walls;
    std::vector<Sensor> sensors;

    void step(double seconds, const Listener& listener = {});
    bool asleep() const;

private:
    struct Event {
        Touch touch;
        std::optional<Contact> contact;
    };

    Event next_event(double limit) const;
    void look_ahead(std::size_t index, Event& earliest) const;
    void advance(double seconds);
    std::vector<Contact> resolve(const Contact& contact, Planar normal);
    bool overlaps(const Ball& ball, const Sensor& sensor) const;

    std::vector<Contact> sensed_; ///< the balls that have entered a sensor and not yet left it
};

} // namespace engine::physics
