#pragma once

#include "engine/render/draw_list.hpp"

#include <array>
#include <functional>

namespace engine {

using Polygon = std::vector<Vertex>;

/// A line in a sprite's uv: inside where `at` is not negative.
struct UvEdge {
    Vec2 normal;
    float offset;

    float at(Vec2 uv) const { return glm::dot(normal, uv) + offset; }
};
using Outline = std::array<UvEdge, 8>;

/// The lines round the part of a sprite's picture that is not empty, as the rasteriser sees it in a copy drawn `pixels`
/// large: pixels outside them would be drawn with nothing, and a rotated picture costs only what it shows.
Outline outline_of(const Sprite& sprite, Vec2 pixels);

/// Keeps the part of a convex polygon whose uv, as `to_sprite` maps it, is inside the outline.
void cut_to_outline(Polygon& polygon, const Outline& outline, const std::function<Vec2(Vec2)>& to_sprite);

} // namespace engine
