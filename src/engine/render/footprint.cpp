/*
 * Works out, for one draw command, which pixels it may change and which it surely covers. The
 * `bounds_of` for its shape measures it in canvas units; `footprint_of` scales that to pixels,
 * then rounds outwards for `touched` and inwards for `hidden`. Both are cut to the command's clip
 * on the screen.
 */
#include "engine/render/footprint.hpp"

#include "engine/render/outline.hpp"
#include "engine/render/sprite_copies.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr float glyph_overhang = 0.4f; // how far a letter may leave its line, in font sizes
constexpr float soft_edge = 2;         // pixels

Rect bounds_of(const std::vector<Vertex>& vertices) {
    if (vertices.empty())
        return {};
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        bounds = bounds.joined({vertex.position, vertex.position});
    return bounds;
}

/// A sprite is drawn only inside its outline.
Rect bounds_of(const DrawMesh& mesh, Vec2 scale) {
    const auto shown = sprite_copies::shown(mesh, scale);
    if (!shown)
        return bounds_of(mesh.triangles);
    const Outline outline = outline_of(*mesh.sprite, shown->pixels);
    Polygon drawn, polygon;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        polygon.assign(mesh.triangles.begin() + static_cast<std::ptrdiff_t>(i),
                       mesh.triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
        cut_to_outline(polygon, outline, [](Vec2 uv) { return uv; });
        // Only the bounds matter, so the corners of all the cut triangles are pooled; a triangle
        // that is cut away whole adds none.
        drawn.insert(drawn.end(), polygon.begin(), polygon.end());
    }
    return bounds_of(drawn);
}

Rect bounds_of(const DrawText& text, Vec2 /*scale*/) {
    float size = 0;
    for (const PlacedGlyph& glyph : text.layout->glyphs)
        size = std::max(size, glyph.size);
    // The largest glyph's size serves the whole text. At size 20, an outline of 0.1 and a drop of
    // -0.05 make the reach 0.55, so the layout grows by 11 before it is transformed.
    const float reach = glyph_overhang + text.paint.outline_width + std::abs(text.paint.drop);
    return text.transform.bounds(text.layout->bounds.grown(Vec2(size * reach)));
}

Rect bounds_of(const DrawSphere& sphere, Vec2 /*scale*/) {
    return Rect{sphere.centre, sphere.centre}.grown(Vec2(sphere.radius));
}

// The corners must come as a, b, c, a, c, d, such as (0,0) (4,0) (4,2) (0,0) (4,2) (0,2). Another
// order fails, which costs only a `hidden` left empty.
bool is_upright_quad(const std::vector<Vertex>& triangles) {
    if (triangles.size() != 6 || triangles[3] != triangles[0] || triangles[4] != triangles[2])
        return false;
    const Vec2 a = triangles[0].position, c = triangles[2].position;
    return triangles[1].position == Vec2(c.x, a.y) && triangles[5].position == Vec2(a.x, c.y);
}

/// The pixels whose centres are inside, leaving out any that rounding might decide otherwise.
Rect surely_inside(const Rect& rect) {
    constexpr float nearly_half = 0.49f;
    // A left edge at 2.495 gives ceil(2.005) = 3: the centre of pixel 2, at 2.5, is too near the
    // edge to count on.
    return {glm::ceil(rect.min - nearly_half), glm::floor(rect.max + nearly_half)};
}

} // namespace

bool is_opaque(const DrawMesh& mesh, float opacity) {
    return opacity >= 1 && mesh.blend == Blend::Normal && (!mesh.sprite || mesh.sprite->opaque) &&
           std::ranges::all_of(mesh.triangles, [](const Vertex& vertex) { return vertex.colour.a >= 1; });
}

Footprint footprint_of(const DrawCommand& command, Vec2 scale, const Rect& screen) {
    const Rect on_canvas = std::visit([&](const auto& shape) { return bounds_of(shape, scale); }, command.shape);
    const Rect bounds{on_canvas.min * scale, on_canvas.max * scale};
    Footprint footprint;
    footprint.clip = screen.overlap({glm::round(command.clip.min * scale), glm::round(command.clip.max * scale)});
    // Bounds from 10.3 to 20.6 become 10 to 21, then 8 to 23 with the soft edge.
    footprint.touched =
        footprint.clip.overlap(Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.grown(Vec2(soft_edge)));
    const auto* mesh = std::get_if<DrawMesh>(&command.shape);
    if (mesh && is_upright_quad(mesh->triangles) && is_opaque(*mesh, command.opacity))
        footprint.hidden = footprint.clip.overlap(surely_inside(bounds));
    return footprint;
}

} // namespace engine
