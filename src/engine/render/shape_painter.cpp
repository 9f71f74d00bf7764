/*
 * Turns a command's shape into triangles for the batch. A visit picks the overload for the shape:
 * meshes and balls set a material, then add corners in pixels with premultiplied colours, while
 * text is handed to the text painter.
 */
#include "engine/render/shape_painter.hpp"

#include "engine/render/footprint.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/sprite_copies.hpp"

namespace engine {

void ShapePainter::draw(const DrawCommand& command, Vec2 scale, const Rect& scissor) {
    std::visit([&](const auto& shape) { draw(shape, scale, command.opacity, scissor); }, command.shape);
}

void ShapePainter::draw(const DrawMesh& mesh, Vec2 scale, float opacity, const Rect& scissor) {
    if (mesh.triangles.size() < 3)
        return;
    Material material{.blended = !is_opaque(mesh, opacity), .scissor = scissor};
    const auto shown = sprite_copies::shown(mesh, scale);
    if (mesh.sprite || mesh.grey) {
        material.shader = mesh.grey ? Shader::GreyPicture : Shader::Picture;
        material.texture = shown ? &textures_.texture(*shown->sprite, shown->pixels) : &textures_.blank();
    }
    batch_.use(material);

    const Rect covered = mesh.sprite ? mesh.sprite->covered : Rect{Vec2(0), Vec2(1)};
    const auto prepared = [&](const Vertex& vertex) {
        // Turns fractions of the whole sprite into fractions of its covered part: where that runs
        // from 0.25 to 0.75, 0.25 becomes 0 and 0.5 stays 0.5.
        const Vec2 uv = (vertex.uv - covered.min) / covered.size();
        const Colour colour = premultiplied(vertex.colour, opacity);
        // With premultiplied colours, light that hides nothing is added.
        return Vertex{
            vertex.position * scale, {uv.x, 1 - uv.y}, mesh.blend == Blend::Add ? colour.with_alpha(0) : colour};
    };
    // The texture holds only the covered part of a sprite, upside down: beyond it, its edge would be smeared.
    const auto to_sprite = [&](Vec2 uv) { return covered.min + Vec2(uv.x, 1 - uv.y) * covered.size(); };
    const std::optional<Outline> outline =
        shown ? std::optional(outline_of(*shown->sprite, shown->pixels)) : std::nullopt;
    Polygon polygon;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        polygon = {prepared(mesh.triangles[i]), prepared(mesh.triangles[i + 1]), prepared(mesh.triangles[i + 2])};
        if (outline)
            cut_to_outline(polygon, *outline, to_sprite);
        // Cutting can change the number of corners, so they are drawn as a fan from the first:
        // four give 0 1 2 and 0 2 3, fewer than three give nothing.
        for (std::size_t last = 2; last < polygon.size(); ++last)
            for (const std::size_t corner : {std::size_t{0}, last - 1, last})
                batch_.add(polygon[corner]);
    }
    batch_.end_shape();
}

void ShapePainter::draw(const DrawSphere& sphere, Vec2 scale, float opacity, const Rect& scissor) {
    const float radius = sphere.radius * scale.x;
    // Written this way round, the test turns NaN away as well as 0, by which the code below would
    // divide.
    if (!(radius > 0))
        return;
    const auto shown = sprite_copies::shown(sphere, scale);
    // The conjugate undoes the ball's rotation: it takes a normal as seen on the screen to the
    // ball's own frame, where the skin is looked up.
    batch_.use({.shader = Shader::Ball,
                .texture = shown ? &textures_.texture(*shown->sprite, shown->pixels) : &textures_.blank(),
                .scissor = scissor,
                .to_ball = glm::mat3_cast(glm::conjugate(sphere.orientation)),
                .pixel = 1 / radius});
    // The square reaches one pixel beyond the rim to leave room for the shader's soft edge: with a
    // radius of 10 its sides lie at 1.1 radii, and the ball has faded out by 1.06.
    const auto corner = [&](float x, float y) {
        const Vec2 offset = Vec2(x, y) * (radius + 1);
        return Vertex{sphere.centre * scale + offset, offset / radius, premultiplied(sphere.colour, opacity)};
    };
    batch_.add_quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

} // namespace engine
