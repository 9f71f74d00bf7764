#include "engine/render/footprint.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr float glyph_overhang = 0.4f; // how far a letter may leave its line, in font sizes
constexpr float soft_edge = 2;         // pixels

Rect bounds_of(const DrawMesh& mesh) {
    if (mesh.triangles.empty())
        return {};
    Rect bounds{mesh.triangles.front().position, mesh.triangles.front().position};
    for (const Vertex& vertex : mesh.triangles)
        bounds = bounds.joined({vertex.position, vertex.position});
    return bounds;
}

Rect bounds_of(const DrawText& text) {
    float size = 0;
    for (const PlacedGlyph& glyph : text.layout->glyphs)
        size = std::max(size, glyph.size);
    const float reach = glyph_overhang + text.paint.outline_width + std::abs(text.paint.drop);
    return text.transform.bounds(text.layout->bounds.grown(Vec2(size * reach)));
}

Rect bounds_of(const DrawSphere& sphere) {
    return Rect{sphere.centre, sphere.centre}.grown(Vec2(sphere.radius));
}

bool is_upright_quad(const std::vector<Vertex>& triangles) {
    if (triangles.size() != 6 || triangles[3] != triangles[0] || triangles[4] != triangles[2])
        return false;
    const Vec2 a = triangles[0].position, c = triangles[2].position;
    return triangles[1].position == Vec2(c.x, a.y) && triangles[5].position == Vec2(a.x, c.y);
}

/// The pixels whose centres are inside, leaving out any that rounding might decide otherwise.
Rect surely_inside(const Rect& rect) {
    constexpr float nearly_half = 0.49f;
    return {glm::ceil(rect.min - nearly_half), glm::floor(rect.max + nearly_half)};
}

} // namespace

bool is_opaque(const DrawMesh& mesh, float opacity) {
    return opacity >= 1 && mesh.blend == Blend::Normal && (!mesh.sprite || mesh.sprite->opaque) &&
           std::ranges::all_of(mesh.triangles, [](const Vertex& vertex) { return vertex.colour.a >= 1; });
}

Footprint footprint_of(const DrawCommand& command, Vec2 scale, const Rect& screen) {
    const Rect on_canvas = std::visit([](const auto& shape) { return bounds_of(shape); }, command.shape);
    const Rect bounds{on_canvas.min * scale, on_canvas.max * scale};
    Footprint footprint;
    footprint.clip = screen.overlap({glm::round(command.clip.min * scale), glm::round(command.clip.max * scale)});
    footprint.touched =
        footprint.clip.overlap(Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.grown(Vec2(soft_edge)));
    const auto* mesh = std::get_if<DrawMesh>(&command.shape);
    if (mesh && is_upright_quad(mesh->triangles) && is_opaque(*mesh, command.opacity))
        footprint.hidden = footprint.clip.overlap(surely_inside(bounds));
    return footprint;
}

} // namespace engine
