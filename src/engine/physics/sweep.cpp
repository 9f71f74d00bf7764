/*
 * Finds when a circle moving in a straight line first touches a point or a segment, by solving for
 * the time instead of stepping. The segment's sweep tries its flat side first and falls back on
 * the point sweep at both ends, so a segment acts as a wall with rounded ends.
 */
#include "engine/physics/sweep.hpp"

#include <algorithm>

namespace engine::physics {

namespace {

constexpr double least_approach = 1e-7; // units a second
// A path that cuts less deep than this is a miss, so that a ball on a wall rolls past the wall's corners.
constexpr double least_depth = 1e-6;

} // namespace

std::optional<Touch> sweep(Planar start, Planar velocity, Planar point, double reach) {
    const Planar apart = start - point;
    const double closing = -glm::dot(apart, velocity);
    // `closing` is the approach speed times the distance, which is `reach` at contact. A mover at
    // rest gives 0 and leaves here, before any division.
    if (closing <= least_approach * reach)
        return std::nullopt;
    const double speed_squared = glm::dot(velocity, velocity);
    const double clearance = glm::dot(apart, apart) - reach * reach;
    const double discriminant = closing * closing - speed_squared * clearance;
    // The discriminant is speed² * (reach² - miss²), which for a shallow cut is about speed² * 2 *
    // reach * depth.
    if (discriminant <= speed_squared * 2 * reach * least_depth)
        return std::nullopt;
    // The earlier root, written without subtracting near-equal numbers: from 5 away, straight on
    // at speed 1 with reach 1, 24 / (5 + 1) = 4.
    const double time = std::max(clearance, 0.0) / (closing + std::sqrt(discriminant));
    return Touch{time, glm::normalize(apart + velocity * time)};
}

std::optional<Touch> sweep(Planar start, Planar velocity, const Segment& segment, double reach) {
    const double length = glm::distance(segment.from, segment.to);
    const Planar along = (segment.to - segment.from) / length;
    Planar normal{-along.y, along.x};
    if (glm::dot(start - segment.from, normal) < 0)
        normal = -normal;

    if (const double approach = -glm::dot(velocity, normal); approach > least_approach) {
        const double time = std::max(glm::dot(start - segment.from, normal) - reach, 0.0) / approach;
        const double place = glm::dot(start + velocity * time - segment.from, along);
        if (place >= 0 && place <= length)
            return Touch{time, normal};
    }
    const auto first = sweep(start, velocity, segment.from, reach);
    const auto second = sweep(start, velocity, segment.to, reach);
    return first && (!second || first->time <= second->time) ? first : second;
}

Planar closest_point(const Segment& segment, Planar point) {
    const Planar span = segment.to - segment.from;
    return segment.from + span * std::clamp(glm::dot(point - segment.from, span) / glm::dot(span, span), 0.0, 1.0);
}

} // namespace engine::physics
