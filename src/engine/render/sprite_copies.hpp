#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/draw_list.hpp"

#include <optional>

/// Which copy of a sprite's picture a frame draws. Each copy is a square root of two smaller than the one before, and a
/// sprite is drawn from the smallest that still has a texel for each pixel of the screen: it neither shimmers nor costs
/// what mipmaps do. A copy is always made from the file in the same way, so a picture does not depend on what was drawn
/// before it.
namespace engine::sprite_copies {

inline constexpr std::size_t most = 9; // down to a sixteenth of the file's width

Pixels size(Pixels file, std::size_t level);
/// The copy for the covered part of a sprite, drawn `pixels` large.
std::size_t level(Pixels file, Vec2 pixels);
/// The size of that copy.
Pixels fitting(Pixels file, Vec2 pixels);

/// The sprite that a command draws, and how many pixels its covered part takes. Of nine slices that is at the scale of
/// the first triangle, a corner's.
struct Shown {
    const Sprite* sprite;
    Vec2 pixels;
};
std::optional<Shown> shown(const DrawMesh& mesh, Vec2 scale);
std::optional<Shown> shown(const DrawSphere& sphere, Vec2 scale);
std::optional<Shown> shown(const DrawCommand& command, Vec2 scale);

} // namespace engine::sprite_copies
