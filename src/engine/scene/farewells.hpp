#pragma once

#include "engine/render/draw_list.hpp"

namespace engine {

class SceneObject;

/// The last pictures of destroyed objects, fading. They let a screen close at once and still leave gracefully.
class Farewells {
public:
    void add(SceneObject& leaving);
    void step();
    void clear() { pictures_.clear(); }
    void draw(DrawList& list) const;

private:
    struct Picture {
        std::vector<DrawCommand> commands;
        float duration = 0;
        float age = 0;
    };
    std::vector<Picture> pictures_;
};

} // namespace engine
