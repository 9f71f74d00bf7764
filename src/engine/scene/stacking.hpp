#pragma once

#include "engine/scene/view.hpp"

namespace engine {

/// A shown object as it appears on the screen.
struct Stacked {
    SceneObject* object = nullptr;
    Affine to_screen;
    Rect clip;
    float opacity = 1;
    int order = 0;
    bool doomed = false; ///< it or an object above it is about to be destroyed
};

/// The shown objects from `top` down, back to front. Drawing and the pointer both go by this.
std::vector<Stacked> stack_up(SceneObject& top);

} // namespace engine
