/*
 * Recolours the vertices of a mesh from a list of evenly spread colours, by their position along
 * one axis. The mesh is measured first, so the colours stretch over its own extent whatever its
 * size.
 */
#include "framework/ui_gradient.hpp"

#include "engine/animation/ease.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

#include <algorithm>

namespace game {

using namespace engine;

REGISTER_BEHAVIOUR(UIGradient);

void UIGradient::configure(const Attributes& attributes) {
    GradientType = attributes.choice<Type>("gradient-type", {"vertical", "horizontal"});
    Offset = attributes.number("gradient-offset");
    gradient = attributes.colours("gradient");
}

void UIGradient::modify(std::vector<Vertex>& vertexList) const {
    if (vertexList.empty() || gradient.empty())
        return;
    // The comparison serves as an index: true picks y, false picks x.
    const auto along = [this](const Vertex& vertex) { return vertex.position[GradientType == Type::Vertical]; };
    const auto [lowest, highest] = std::ranges::minmax(vertexList, {}, along);
    const float span = along(highest) - along(lowest);
    for (Vertex& vertex : vertexList) {
        // A mesh without extent counts as lying at 0, which avoids a division by zero.
        const float t = std::clamp((span > 0 ? (along(vertex) - along(lowest)) / span : 0) - Offset, 0.f, 1.f);
        const float place = t * static_cast<float>(gradient.size() - 1);
        const auto key = static_cast<std::size_t>(place);
        // With three colours and t = 0.75, place is 1.5: halfway between colours 1 and 2. At t = 1
        // the min keeps the neighbour inside the list.
        vertex.colour =
            mix(gradient[key], gradient[std::min(key + 1, gradient.size() - 1)], place - static_cast<float>(key));
    }
}

} // namespace game
