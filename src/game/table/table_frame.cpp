#include "game/table/table_frame.hpp"

#include "engine/core/strings.hpp"

namespace game {

int object_ball_number(const physics::Collider& collider) {
    constexpr std::string_view prefix = "Ball";
    const std::string_view tag = collider.tag();
    return tag.starts_with(prefix) ? engine::parse_number<int>(tag.substr(prefix.size())).value_or(0) : 0;
}

bool is_cushion(const physics::Collider& collider) {
    return collider.tag() == "bumper";
}

Vec3 turned(Vec3 vector, float degrees) {
    const Vec2 turn = engine::heading(degrees);
    return {vector.x * turn.x + vector.z * turn.y, vector.y, vector.z * turn.x - vector.x * turn.y};
}

float turn_between(Vec3 from, Vec3 to) {
    const float sine = glm::cross(from, to).y;
    const float cosine = glm::dot(flat(from), flat(to));
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

Vec3 on_cloth(Vec3 point) {
    const Vec2 place = glm::clamp(Vec2(point.x, point.z), cloth_limits.min, cloth_limits.max);
    return {place.x, ball_height, place.y};
}

} // namespace game
