/*
 * Draws lines and balls by working out their screen geometry from the current view and handing it
 * to the painter. A line becomes a mesh of quads whose edges fade to transparent, with a wider
 * outline band added ahead of each segment when the outline is visible. A ball is passed on as a
 * centre, a radius and a turn relative to the viewer.
 */
#include "engine/scene/shapes.hpp"

#include "engine/animation/ease.hpp"
#include "engine/package/resources.hpp"
#include "engine/templates/attributes.hpp"

namespace engine {

REGISTER_TAG(Line, "line");
REGISTER_TAG(Sphere, "sphere");

namespace {

constexpr float feather = 1.6f;       // canvas units over which a line's edge fades
constexpr float outline_reach = 3.5f; // canvas units

/// A band from `a` to `b`, solid up to `solid` on each side and gone at `gone`.
void add_band(std::vector<Vertex>& triangles, const Vertex& a, const Vertex& b, float solid, float gone) {
    // The ends must differ, or there is no direction to normalise; Line::draw leaves out segments
    // that are too short.
    const Vec2 along = glm::normalize(b.position - a.position);
    const Vec2 across{-along.y, along.x};
    const auto beside = [&](const Vertex& end, float distance) {
        return Vertex{
            end.position + across * distance, {}, std::abs(distance) == gone ? end.colour.with_alpha(0) : end.colour};
    };
    // Four edges give three strips: fading in, solid, fading out. The outermost values reach the
    // lambda unchanged, so its exact comparison with `gone` holds.
    const float edges[] = {-gone, -solid, solid, gone};
    for (int i = 0; i < 3; ++i)
        add_quad(triangles, beside(a, edges[i]), beside(b, edges[i]), beside(b, edges[i + 1]), beside(a, edges[i + 1]));
}

} // namespace

void Line::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    width = attributes.number("width", width);
    outline = attributes.colour("outline", outline);
    // Without an end colour the whole line keeps `colour`.
    if (attributes.has("colour-end"))
        colour_end = attributes.colour("colour-end");
}

void Line::draw(Painter& painter) const {
    // World width to canvas units: 0.02 at a zoom of 108 gives a half width of 1.08.
    const float half = width * painter.view().zoom / 2;
    const auto vertex = [&](std::size_t i) {
        // Called for two points or more, so the divisor is at least 1. The colour runs by index,
        // not by length: three points get 0, 0.5 and 1.
        const float fraction = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        return Vertex{painter.view().to_screen(points[i]), {}, mix(colour, colour_end.value_or(colour), fraction)};
    };
    const auto edged = [&](const Vertex& end) {
        // Multiplied by the line's own alpha, so the outline fades along with it.
        return Vertex{end.position, {}, outline.with_alpha(outline.a * end.colour.a)};
    };
    DrawMesh mesh;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vertex a = vertex(i - 1), b = vertex(i);
        // Written as a negation so that a distance that is not a number is skipped too.
        if (!(glm::distance(a.position, b.position) > 0.01f))
            continue;
        if (outline.a > 0)
            add_band(mesh.triangles, edged(a), edged(b), half, half + outline_reach);
        // A half width of 5 is solid to 4.2 and gone at 5.8. For very thin lines the solid part
        // stops at zero.
        add_band(mesh.triangles, a, b, std::max(half - feather / 2, 0.f), half + feather / 2);
    }
    if (!mesh.triangles.empty())
        painter.on_screen(std::move(mesh));
}

void Sphere::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    if (attributes.has("sprite"))
        skin = resources().sprite(attributes.text("sprite"));
}

void Sphere::draw(Painter& painter) const {
    // The pose's offset and scale count, but the ball's own turning must not foreshorten it.
    const View& view = painter.view();
    const Mat4 to_world = object().posed_to_world();
    // The length of the x axis is the scale, whatever the turning: a size of 2 at scale 1.5 and
    // zoom 108 gives a radius of 162.
    const float radius = object().size().x / 2 * glm::length(Vec3(to_world[0])) * view.zoom;
    const Vec2 centre = view.to_screen(Vec3(to_world[3]) + lead);
    // Undoing the viewer's rotation gives the ball's turn as seen on the screen.
    painter.on_screen(DrawSphere{skin, centre, radius, glm::conjugate(view.rotation) * object().rotation(), colour});
}

} // namespace engine
