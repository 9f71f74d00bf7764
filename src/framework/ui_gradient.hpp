#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/scene/graphic.hpp"

namespace game {

/// Colours the image on its object along one axis. Its attributes are `gradient` (colours, evenly spread),
/// `gradient-type` and `gradient-offset`.
class UIGradient : public engine::Behaviour, public engine::MeshEffect {
public:
    enum class Type { Vertical, Horizontal };

    Type GradientType = Type::Vertical;
    float Offset = 0;
    std::vector<engine::Colour> gradient;

    void configure(const engine::Attributes& attributes) override;
    void modify(std::vector<engine::Vertex>& vertexList) const override;
};

} // namespace game
