#pragma once

#include "engine/engine.hpp"

namespace test {

/// A bare world with one canvas, and no game in it.
class Stage {
public:
    Stage();

    /// Makes a template that is given as text, under the canvas.
    engine::SceneObject& make(std::string_view xml);
    void frames(int count);
    void wait(double seconds);
    /// Points are measured from the centre of the screen.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);

    std::vector<std::string> errors;

private:
    engine::log::Listener listener_;
    engine::Services services_;
    engine::SceneObject& canvas_;
};

} // namespace test
