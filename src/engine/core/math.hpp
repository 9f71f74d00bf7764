#pragma once

#include <fmt/core.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Vectors, rotations and rectangles. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat no_rotation{1, 0, 0, 0};

/// The rotation that turns about z, then x, then y.
Quat from_euler(Vec3 degrees);
/// Each angle from 0 up to 360. When x is a quarter turn, z is folded into y.
Vec3 to_euler(Quat rotation);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 normalised(Vec3 vector);
/// The unit vector at an angle anticlockwise from +x.
Vec2 heading(float degrees);

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the way from `min` to `max`.
    Vec2 point(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect grown(Vec2 by) const { return {min - by, max + by}; }
    bool operator==(const Rect&) const = default;
};

struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Edges&) const = default;
};

/// A map of the plane onto itself: where the unit axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Vec2 direction(Vec2 d) const { return x * d.x + y * d.y; }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that flattens the plane has no inverse; it gives one that sends every point out of reach.
    Affine inverse() const;
    Rect bounds(const Rect& rect) const;
    bool operator==(const Affine&) const = default;
};

} // namespace engine

template <glm::length_t Length, class Number>
struct fmt::formatter<glm::vec<Length, Number>> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(const glm::vec<Length, Number>& vector, fmt::format_context& context) const {
        for (glm::length_t i = 0; i < Length; ++i)
            fmt::format_to(context.out(), "{}{:.2f}", i == 0 ? "(" : ", ", vector[i]);
        return fmt::format_to(context.out(), ")");
    }
};
