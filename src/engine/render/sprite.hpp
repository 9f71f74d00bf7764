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
    /// How far the part that is not empty reaches along the diagonals: the least and greatest of u + v, and of u - v,
    /// in fractions of the size, y up.
    Vec2 sum{0, 2}, difference{-1, 1};
    Edges slices; ///< nine-slice borders in canvas units
    bool opaque = false;
};

} // namespace engine
