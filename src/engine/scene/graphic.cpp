/*
 * Turns an object and what is stacked with it into draw commands. paint() gives each visible entry
 * a Painter that carries its transform, clip and opacity, and lets the enabled graphics draw
 * through it. The Painter moves meshes to screen units, drops those outside the clip and appends
 * the rest to the list.
 */
#include "engine/scene/graphic.hpp"

#include "engine/scene/stacking.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

namespace engine {

namespace {
constexpr float least_visible_opacity = 1.f / 512;
}

void Painter::mesh(DrawMesh mesh) {
    if (mesh.triangles.empty())
        return;
    // Starting from the first vertex, not from a default rectangle, keeps the bounds to points
    // that the mesh really has.
    const Vec2 first = to_screen_(mesh.triangles.front().position);
    Rect bounds{first, first};
    for (Vertex& vertex : mesh.triangles) {
        vertex.position = to_screen_(vertex.position);
        bounds = bounds.joined({vertex.position, vertex.position});
    }
    if (!bounds.overlap(clip_).empty())
        on_screen(std::move(mesh));
}

void Painter::on_screen(decltype(DrawCommand::shape) shape) {
    list_.commands.push_back({std::move(shape), clip_, std::min(opacity_, 1.f)});
}

void add_quad(std::vector<Vertex>& triangles, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void add_quad(std::vector<Vertex>& triangles, const Rect& place, const Rect& uv, Colour colour) {
    add_quad(triangles, {place.min, uv.min, colour}, {{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, colour},
             {place.max, uv.max, colour}, {{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, colour});
}

void Graphic::configure(const Attributes& attributes) {
    colour = attributes.colour("colour");
}

void paint(SceneObject& top, DrawList& list) {
    const View view = world().view();
    for (const Stacked& stacked : stack_up(top)) {
        // This opacity and the graphic's own alpha are tested separately: at 0.01 each, both pass
        // 1/512, and draw() is called although their product is only 0.0001.
        if (stacked.opacity < least_visible_opacity || stacked.clip.empty())
            continue;
        Painter painter(list, view, stacked.to_screen, stacked.clip, stacked.opacity);
        for (const auto& behaviour : stacked.object->behaviours()) {
            const auto* graphic = dynamic_cast<const Graphic*>(behaviour.get());
            if (graphic && graphic->enabled() && graphic->colour.a >= least_visible_opacity)
                log::contain([&] { graphic->draw(painter); });
        }
    }
}

} // namespace engine
