#include "engine/physics/impact.hpp"

#include <algorithm>

namespace engine::physics {

namespace {

constexpr double restitution = 0.96;
constexpr double gentle_approach = 0.05; // units a second; below it nothing is lost, so that balls always part
constexpr double cluster_gap = 0.005;    // balls this close share an impact
constexpr double spring_round = 0.02;    // the length of a round, in the natural time of a contact
constexpr int most_rounds = 10'000;

/// The contact of two balls, as a spring that stiffens as it is squeezed.
struct Spring {
    Spring(std::span<Ball> balls, BallPair ends)
        : pair(ends), first(&balls[ends.first]), second(&balls[ends.second]),
          normal(glm::normalize(second->position - first->position)) {}

    double approach() const { return glm::dot(first->velocity - second->velocity, normal); }
    /// Takes that much off the approach speed.
    void push_apart(double speed) {
        const double total_mass = first->mass + second->mass;
        first->velocity -= normal * (speed * (second->mass / total_mass));
        second->velocity += normal * (speed * (first->mass / total_mass));
        pushed = true;
    }

    BallPair pair;
    Ball* first;
    Ball* second;
    Planar normal;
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
/// the rest standing.
void share_impact(std::vector<Spring>& springs, double fastest) {
    bool squeezed = true;
    for (int round = 0; squeezed && round < most_rounds; ++round) {
        for (Spring& spring : springs)
            spring.squeeze += spring_round * spring.approach() / fastest;
        squeezed = false;
        for (Spring& spring : springs) {
            if (spring.squeeze <= 0)
                continue;
            const double stiffness = spring.approach() < 0 ? restitution * restitution : 1;
            spring.push_apart(2 * spring_round * fastest * stiffness * spring.squeeze * std::sqrt(spring.squeeze));
            squeezed = true;
        }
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
