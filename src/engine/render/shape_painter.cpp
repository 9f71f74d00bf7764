#include "engine/render/shape_painter.hpp"

#include "engine/render/footprint.hpp"
#include "engine/render/sprite_copies.hpp"

namespace engine {

namespace {

constexpr float uv_tolerance = 1e-4f;

using Polygon = std::vector<Vertex>;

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

/// The texture holds only the covered part of a sprite: beyond it, its edge would be smeared.
void cut_to_texture(Polygon& polygon) {
    for (const int axis : {0, 1}) {
        cut(polygon, [axis](Vec2 uv) { return uv[axis]; });
        cut(polygon, [axis](Vec2 uv) { return 1 - uv[axis]; });
    }
}

} // namespace

void ShapePainter::draw(const DrawCommand& command, Vec2 scale, const Rect& scissor) {
    std::visit([&](const auto& shape) { draw(shape, scale, command.opacity, scissor); }, command.shape);
}

void ShapePainter::draw(const DrawMesh& mesh, Vec2 scale, float opacity, const Rect& scissor) {
    if (mesh.triangles.size() < 3)
        return;
    Material material{.blended = !is_opaque(mesh, opacity), .scissor = scissor};
    if (mesh.sprite || mesh.grey) {
        material.shader = mesh.grey ? Shader::GreyPicture : Shader::Picture;
        const auto shown = sprite_copies::shown(mesh, scale);
        material.texture = shown ? &textures_.texture(*shown->sprite, shown->pixels) : &textures_.blank();
    }
    batch_.use(material);

    const Rect covered = mesh.sprite ? mesh.sprite->covered : Rect{Vec2(0), Vec2(1)};
    const auto prepared = [&](const Vertex& vertex) {
        const Vec2 uv = (vertex.uv - covered.min) / covered.size();
        const Colour colour = premultiplied(vertex.colour, opacity);
        // With premultiplied colours, light that hides nothing is added.
        return Vertex{
            vertex.position * scale, {uv.x, 1 - uv.y}, mesh.blend == Blend::Add ? colour.with_alpha(0) : colour};
    };
    Polygon polygon;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        polygon = {prepared(mesh.triangles[i]), prepared(mesh.triangles[i + 1]), prepared(mesh.triangles[i + 2])};
        if (mesh.sprite)
            cut_to_texture(polygon);
        for (std::size_t last = 2; last < polygon.size(); ++last)
            for (const std::size_t corner : {std::size_t{0}, last - 1, last})
                batch_.add(polygon[corner]);
    }
}

void ShapePainter::draw(const DrawSphere& sphere, Vec2 scale, float opacity, const Rect& scissor) {
    const float radius = sphere.radius * scale.x;
    if (!(radius > 0))
        return;
    const auto shown = sprite_copies::shown(sphere, scale);
    batch_.use({.shader = Shader::Ball,
                .texture = shown ? &textures_.texture(*shown->sprite, shown->pixels) : &textures_.blank(),
                .scissor = scissor,
                .to_ball = glm::mat3_cast(glm::conjugate(sphere.orientation)),
                .pixel = 1 / radius});
    const auto corner = [&](float x, float y) {
        const Vec2 offset = Vec2(x, y) * (radius + 1);
        return Vertex{sphere.centre * scale + offset, offset / radius, premultiplied(sphere.colour, opacity)};
    };
    batch_.add_quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

} // namespace engine
