#include "engine/render/outline.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr float uv_tolerance = 1e-4f;
/// How many texels of a copy beyond the picture may not be empty: one from making the copy smaller, one from filtering
/// and some rounding. A copy has at least about one texel for each pixel that it is drawn on.
constexpr float smeared_texels = 3;
/// The outline's first edges are those of the covered part.
constexpr std::size_t covered_edges = 4;

/// Keeps the part of a convex polygon where `inside`, a linear function of `uv`, is not negative.
template <class Inside>
void cut(Polygon& polygon, Inside inside) {
    if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return inside(corner.uv) > -uv_tolerance; }))
        return;
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depth_a = inside(a.uv), depth_b = inside(b.uv);
        if (depth_a >= 0)
            kept.push_back(a);
        if ((depth_a >= 0) != (depth_b >= 0)) {
            const float t = depth_a / (depth_a - depth_b);
            kept.push_back(
                {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.colour * (1 - t) + b.colour * t});
        }
    }
    polygon = std::move(kept);
}

/// Half of a rectangle that stands upright: the rasteriser fills those for less than cutting their corners would save.
bool is_upright_half(const Polygon& polygon) {
    if (polygon.size() != 3)
        return false;
    int upright = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 along = polygon[(i + 1) % 3].position - polygon[i].position;
        upright += along.x == 0 || along.y == 0;
    }
    return upright >= 2;
}

} // namespace

Outline outline_of(const Sprite& sprite, Vec2 pixels) {
    const Rect& covered = sprite.covered;
    const Vec2 texel = covered.size() / glm::max(pixels, Vec2(1));
    const float smear = smeared_texels * (texel.x + texel.y);
    // The copy holds only the covered part, so nothing is smeared beyond it.
    return {{{{1, 0}, -covered.min.x},
             {{-1, 0}, covered.max.x},
             {{0, 1}, -covered.min.y},
             {{0, -1}, covered.max.y},
             {{1, 1}, smear - sprite.sum[0]},
             {{-1, -1}, sprite.sum[1] + smear},
             {{1, -1}, smear - sprite.difference[0]},
             {{-1, 1}, sprite.difference[1] + smear}}};
}

void cut_to_outline(Polygon& polygon, const Outline& outline, const std::function<Vec2(Vec2)>& to_sprite) {
    const std::size_t edges = is_upright_half(polygon) ? covered_edges : outline.size();
    for (std::size_t i = 0; i < edges; ++i)
        cut(polygon, [&](Vec2 uv) { return outline[i].at(to_sprite(uv)); });
}

} // namespace engine
