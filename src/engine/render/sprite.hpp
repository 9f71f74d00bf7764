#pragma once

#include "engine/core/math.hpp"

#include <string>

namespace engine {

/// What is known of a picture without decoding it. Sprites belong to `Resources` and last for the whole run.
struct Sprite {
    std::string path;             ///< its resource path
    std::string file;             ///< the PNG or WebP file, which holds only the `covered` part
    Vec2 size{0};                 ///< native size in canvas units
    Rect covered{{0, 0}, {1, 1}}; ///< the part that is not empty margin, in fractions of the size, y up
    Edges slices;                 ///< nine-slice borders in canvas units
    bool opaque = false;
};

} // namespace engine
