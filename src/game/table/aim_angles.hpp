#pragma once

#include "game/table/table_frame.hpp"

/// The opponent thinks in aim angles: the cue's own turn in degrees, half a turn from the way it points.
namespace game {

/// Stands for an angle that was not found.
inline constexpr float no_aim_angle = -600;

/// From 180 to 360 towards +z; towards -z from 0 to 90 on the left and from -270 to -180 on the right.
float aim_angle(Vec3 direction);
Vec3 aim_direction(float angle);
/// The same aim as `angle`, by whole turns no more than one turn from `target`.
float within_a_turn(float angle, float target);

} // namespace game
