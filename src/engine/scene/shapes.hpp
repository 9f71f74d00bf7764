#pragma once

#include "engine/scene/graphic.hpp"

namespace engine {

/// A smooth-edged line through points of the world.
class Line : public Graphic {
public:
    std::vector<Vec3> points{Vec3(0), Vec3(0)};
    float width = 0.02f; ///< world units
    std::optional<Colour> colour_end;
    Colour outline = transparent; ///< a soft edge that sets it off from what lies below

    void configure(const Attributes& attributes) override;
    void draw(Painter& painter) const override;
};

/// A lit ball as wide as its object, whose skin turns with the object while the light stays.
class Sphere : public Graphic {
public:
    const Sprite* skin = nullptr;
    Vec3 lead{0}; ///< it is drawn this far from its object, in the world

    void configure(const Attributes& attributes) override;
    void draw(Painter& painter) const override;
};

} // namespace engine
