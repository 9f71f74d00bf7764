/*
 * Converts between directions on the table and the cue's aim angles in degrees, and shifts an
 * angle by whole turns to bring it near a target.
 */
#include "game/table/aim_angles.hpp"

namespace game {

float aim_angle(Vec3 direction) {
    const float from_x = negligible(direction) ? 0 : glm::degrees(std::atan2(std::abs(direction.z), direction.x));
    if (direction.z >= 0)
        return 180 + from_x;
    return (direction.x < 0 ? 180.f : -180.f) - from_x;
}

Vec3 aim_direction(float angle) {
    const Vec2 away = engine::heading(angle);
    return {-away.x, 0, -away.y};
}

// From -270 towards 300 the gap is 570, so one turn is added and 90 comes back.
float within_a_turn(float angle, float target) {
    while (std::abs(target - angle) > 360)
        angle += std::copysign(360.f, target - angle);
    return angle;
}

} // namespace game
