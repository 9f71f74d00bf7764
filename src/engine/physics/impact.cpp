#include "engine/physics/impact.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

constexpr double restitution = 0.96;
constexpr double gentle_approach = 0.05; // units a second; below it nothing is lost, so that balls always part
constexpr double cluster_gap = 0.005;    // balls this close share an impact
constexpr double spring_round = 0.02;    // the length of a round, in the natural time of a contact
constexpr int most_rounds = 10'000;
constexpr double friction = 0.07; // between the surfaces of two balls

// How far two balls that meet head on at the reference speed squeeze into each other. A contact of two spheres
// stiffens as it is squeezed, so the depth grows with the 4/5 power of the speed.
constexpr double deepest_squeeze = 0.005;
constexpr double reference_speed = 72;
constexpr double squeeze_growth = 0.8;
// The same depth for the springs below, which count the squeeze in their own unit.
constexpr double deepest_spring_squeeze = 0.8286;

/// The contact of two balls, as a spring that stiffens as it is squeezed.
struct Spring {
    Spring(std::span<Ball> balls, BallPair ends)
        : pair(ends), first(&balls[ends.first]), second(&balls[ends.second]),
          normal(glm::normalize(second->position - first->position)),
          gap(std::max(glm::distance(first->position, second->position) - first->radius - second->radius, 0.0)) {}

    double approach() const { return glm::dot(first->velocity - second->velocity, normal); }
    /// Takes that much off the approach speed.
    void push_apart(double speed) {
        const double total_mass = first->mass + second->mass;
        first->velocity -= normal * (speed * (second->mass / total_mass));
        second->velocity += normal * (speed * (first->mass / total_mass));
        pushed = true;
    }
    /// The same, with friction between the surfaces as they are pressed together.
    void press(double speed) {
        push_apart(speed);
        rub(speed * first->mass * second->mass / (first->mass + second->mass));
    }

    /// An impulse across the line of centres, against the slip of the surfaces at the contact: no more than
    /// `friction` times the push, and never more than stops the slip. It turns both balls about the vertical.
    void rub(double push) {
        const Planar across(normal.y, -normal.x);
        const double slip = glm::dot(first->velocity - second->velocity, across) + first->radius * first->spin +
                            second->radius * second->spin;
        const double give = 1 / first->mass + 1 / second->mass + first->radius * first->radius / first->inertia() +
                            second->radius * second->radius / second->inertia();
        const double grip = std::clamp(slip / give, -friction * push, friction * push);
        first->velocity -= across * (grip / first->mass);
        second->velocity += across * (grip / second->mass);
        first->spin -= grip * first->radius / first->inertia();
        second->spin -= grip * second->radius / second->inertia();
    }

    BallPair pair;
    Ball* first;
    Ball* second;
    Planar normal;
    double gap; ///< between the surfaces
    double squeeze = 0;
    bool pushed = false;
};

bool adjoin(const Ball& a, const Ball& b) {
    const double apart = glm::distance(a.position, b.position); // two balls in one place have no line of centres
    return b.present && b.solid && apart > 0 && apart <= a.radius + b.radius + cluster_gap;
}

std::vector<Spring> connected_contacts(std::span<Ball> balls, BallPair pair) {
    std::vector<Spring> springs{Spring(balls, pair)};
    std::vector<std::size_t> members{pair.first, pair.second};
    for (std::size_t next = 0; next < members.size(); ++next) {
        const std::size_t member = members[next];
        for (std::size_t other = 0; other < balls.size(); ++other) {
            const auto place = static_cast<std::size_t>(std::ranges::find(members, other) - members.begin());
            if (place <= next || BallPair(member, other) == pair || !adjoin(balls[member], balls[other]))
                continue;
            if (place == members.size())
                members.push_back(other);
            springs.emplace_back(balls, BallPair(member, other));
        }
    }
    return springs;
}

/// Lets the shock run through a cluster. Impacts taken pair by pair would pass it down one chain of balls and leave
/// the rest standing. A contact with a gap takes up the shock only once the gap has closed; one whose gap is still
/// closing when the others have parted is the solver's next impact.
void share_impact(std::vector<Spring>& springs, double fastest) {
    const double unit = deepest_squeeze / deepest_spring_squeeze * std::pow(fastest / reference_speed, squeeze_growth);
    for (Spring& spring : springs)
        spring.squeeze = -spring.gap / unit;
    bool squeezed = true;
    for (int round = 0; squeezed && round < most_rounds; ++round) {
        for (Spring& spring : springs)
            spring.squeeze += spring_round * spring.approach() / fastest;
        squeezed = false;
        for (Spring& spring : springs) {
            if (spring.squeeze <= 0)
                continue;
            const double stiffness = spring.approach() < 0 ? restitution * restitution : 1;
            spring.press(2 * spring_round * fastest * stiffness * spring.squeeze * std::sqrt(spring.squeeze));
            squeezed = true;
        }
    }
    for (Spring& spring : springs) {
        spring.first->set_angular_velocity(spring.first->angular_velocity());
        spring.second->set_angular_velocity(spring.second->angular_velocity());
    }
}

} // namespace

std::vector<BallPair> collide(std::span<Ball> balls, BallPair pair) {
    std::vector<Spring> springs = connected_contacts(balls, pair);
    const double fastest = std::ranges::max(springs, {}, &Spring::approach).approach();
    const double approach = springs.front().approach();
    if (springs.size() > 1 && fastest >= gentle_approach)
        share_impact(springs, fastest);
    else
        springs.front().push_apart(approach * (1 + (approach < gentle_approach ? 1 : restitution)));

    std::vector<BallPair> struck;
    for (const Spring& spring : springs)
        if (spring.pushed)
            struck.push_back(spring.pair);
    return struck;
}

} // namespace engine::physics
