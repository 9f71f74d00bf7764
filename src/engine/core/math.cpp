/*
 * Converts between Euler angles and quaternions, and inverts and bounds maps of the plane. The
 * Euler conversions work in double precision and narrow to float only for the result.
 */
#include "engine/core/math.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr double upright_sine = 0.999999; // beyond it, turns about y and z can no longer be told apart
constexpr double angle_noise = 1e-4;      // degrees
constexpr float shortest_direction = 1e-5f;
constexpr float out_of_reach = 1e30f;

// Brings an angle into the range from 0 to 360: -90 becomes 270, while rounding noise such as
// -0.00001 becomes 0 and not nearly 360.
float positive_degrees(double radians) {
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -angle_noise ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

Quat from_euler(Vec3 degrees) {
    const glm::dvec3 angle = glm::radians(glm::dvec3(degrees));
    // In a product of quaternions the rightmost factor turns first.
    return Quat(glm::angleAxis(angle.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(angle.x, glm::dvec3(1, 0, 0)) *
                glm::angleAxis(angle.z, glm::dvec3(0, 0, 1)));
}

Vec3 to_euler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // With this order of turns, the y part of the third column is minus the sine of x, whatever y
    // and z are.
    const double sine_x = -axes[2].y;
    // Here the cosine of x is almost 0, and it scales both pairs that `atan2` takes below, so they
    // would be mostly noise. The first column still gives y once z is taken as 0.
    if (std::abs(sine_x) > upright_sine)
        return {sine_x > 0 ? 90 : 270, positive_degrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {positive_degrees(std::asin(sine_x)), positive_degrees(std::atan2(axes[2].x, axes[2].z)),
            positive_degrees(std::atan2(axes[0].y, axes[1].y))};
}

Vec3 normalised(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortest_direction ? vector / length : Vec3(0);
}

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Affine Affine::inverse() const {
    const float area = determinant();
    if (area == 0)
        return {Vec2(0), Vec2(0), Vec2(out_of_reach)};
    // The origin comes second because `direction` needs the finished axes. A scale by 2 with
    // origin (4, 0) gives axes of 0.5 and origin (-2, 0).
    Affine undone{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    undone.origin = -undone.direction(origin);
    return undone;
}

Rect Affine::bounds(const Rect& rect) const {
    // Absolute values keep the extents positive however the axes turn: a 4 by 2 rectangle after a
    // quarter turn has bounds of 2 by 4.
    const Vec2 half = (glm::abs(x) * rect.size().x + glm::abs(y) * rect.size().y) * 0.5f;
    const Vec2 centre = (*this)(rect.centre());
    return {centre - half, centre + half};
}

} // namespace engine
