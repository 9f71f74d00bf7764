#pragma once

#include <glm/glm.hpp>

#include <optional>

/// When a moving circle first touches something, in closed form. The solver and the casts share these, so a ball
/// goes exactly where a cast said it would.
namespace engine::physics {

/// A point or a vector of the plane: the world's x and z.
using Planar = glm::dvec2;

struct Segment {
    Planar from{0};
    Planar to{0};
};

struct Touch {
    double time = 0;
    Planar normal{0}; ///< from what is touched towards the mover
};

/// A mover that is within `reach` already touches at time 0 when it is closing in, and never otherwise.
std::optional<Touch> sweep(Planar start, Planar velocity, Planar point, double reach);
std::optional<Touch> sweep(Planar start, Planar velocity, const Segment& segment, double reach);

Planar closest_point(const Segment& segment, Planar point);

} // namespace engine::physics
