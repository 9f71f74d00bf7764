#pragma once

#include "engine/physics/space.hpp"
#include "game/prelude.hpp"

#include <array>
#include <span>

/// The measures of the table and the geometry that all of table play shares. The cloth lies in the x-z plane with
/// y up; on the screen x runs right and z up.
namespace game {

namespace physics = engine::physics;
using engine::normalised;

inline constexpr int ball_count = 16;
inline constexpr int cue_ball_number = 0;
inline constexpr int black_number = 8;
inline constexpr int lucky_ball_number = 3;
inline constexpr int balls_in_a_group = 7;
inline constexpr int pocket_count = 6;

inline constexpr float ball_radius = 0.1647f;
inline constexpr float ball_mass = 0.1f;
inline constexpr float ball_height = -9.92f;
/// A ball may be put down only this far from any other, centre to centre.
inline constexpr float ball_clearance = 2.1f * ball_radius;
/// Where a ball's centre can be without entering a cushion, as x and z.
inline const engine::Rect cloth_limits{{-5.255f, -3.08f}, {5.28f, 2.006f}};
inline constexpr float head_string_x = -2.685f;

inline constexpr int CueBallLayer = 8;
inline constexpr int CueBallPassThroughLayer = 11;

inline constexpr bool is_solid(int number) {
    return number > cue_ball_number && number < black_number;
}
inline constexpr bool is_stripe(int number) {
    return number > black_number;
}
/// 1 to 15 for an object ball; 0 for anything else, the cue ball included.
int object_ball_number(const physics::Collider& collider);
bool is_cushion(const physics::Collider& collider);

inline Vec3 flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
inline Vec3 flat_direction(Vec3 vector) {
    return normalised(flat(vector));
}
/// Equal to zero within a hundred-thousandth.
inline bool negligible(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}
/// A quarter turn anticlockwise, as seen from above.
inline Vec3 left_of(Vec3 direction) {
    return {-direction.z, 0, direction.x};
}
/// Turned about the vertical: clockwise as seen from above, so that a quarter turn takes +z to +x.
Vec3 turned(Vec3 vector, float degrees);
/// The turn, from -180 to 180 degrees, that takes one direction of the table to another; 0 when either is zero.
float turn_between(Vec3 from, Vec3 to);
/// The nearest place at which a ball lies on the cloth.
Vec3 on_cloth(Vec3 point);
/// Where the cloth ends, side by side anticlockwise on the screen: the faces of the cushions from nose to nose, and
/// the mouths of the pockets from nose to nose. The cloth lies to the left of each side.
std::span<const physics::Segment> cloth_edge();
/// The part of the straight line from one point to another that lies on the cloth. Where none of it does, both ends
/// are the place of the cloth nearest to the first point.
std::array<Vec3, 2> cloth_part(Vec3 from, Vec3 to);

} // namespace game
