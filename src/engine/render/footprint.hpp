#pragma once

#include "engine/render/draw_list.hpp"

namespace engine {

/// Where a command lies on the screen, in whole pixels from the bottom left.
struct Footprint {
    Rect clip;
    Rect touched; ///< it changes no pixel outside
    Rect hidden;  ///< nothing under it shows inside; mostly empty
};

/// `scale` is pixels to a canvas unit.
Footprint footprint_of(const DrawCommand& command, Vec2 scale, const Rect& screen);

/// Nothing shows through its triangles.
bool is_opaque(const DrawMesh& mesh, float opacity);

} // namespace engine
