#pragma once

#include "game/table/table_frame.hpp"

/// What only dresses the table: effects, shadows and the picture of a ball going down.
namespace game {

/// Plays the equipped effect of a kind, "ShootSpecial" or "InHoleSpecial", at a place of the world. Index 0 is none.
void show_table_effect(std::string_view kind, int index, Vec3 position);
/// Lets a likeness of the ball roll on over the lip of a pocket and sink into the dark.
void show_sinking(const physics::Body& ball, Vec3 pocket);

} // namespace game
