/*
 * Works out where the cloth ends, and the turns and line cuts that table play needs. The edge is
 * an eight-sided convex ring, built on first use and shared from then on; the line cutting and the
 * nearest-point search both walk it. Its corners run anticlockwise, and the inside tests rely on
 * that order.
 */
#include "game/table/table_frame.hpp"

#include "engine/core/strings.hpp"

namespace game {

namespace {

using physics::Planar;
using physics::Segment;

/// A corner pocket's noses lie this far along the cushions from the corner where the faces of the two would meet.
constexpr double corner_mouth_inset = 0.5;

std::array<Segment, 8> make_cloth_edge() {
    // cloth_limits bounds the balls' centres, so a radius more on each side reaches the cushion
    // faces: x -5.255 becomes -5.4197, and the inset then puts the first corner at x -4.9197.
    const engine::Rect faces = cloth_limits.grown(Vec2(ball_radius));
    const Planar low(faces.min), high(faces.max);
    constexpr double inset = corner_mouth_inset;
    const std::array<Planar, 8> corners{{{low.x + inset, low.y},
                                         {high.x - inset, low.y},
                                         {high.x, low.y + inset},
                                         {high.x, high.y - inset},
                                         {high.x - inset, high.y},
                                         {low.x + inset, high.y},
                                         {low.x, high.y - inset},
                                         {low.x, low.y + inset}}};
    std::array<Segment, 8> sides;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        sides[corner] = {corners[corner], corners[(corner + 1) % corners.size()]};
    return sides;
}

/// Positive when the second vector turns anticlockwise from the first.
double cross(Planar first, Planar second) {
    return first.x * second.y - first.y * second.x;
}

Vec3 nearest_on_cloth_edge(Vec3 point) {
    const Planar place = physics::planar(point);
    Planar nearest = cloth_edge().front().from;
    for (const Segment& side : cloth_edge())
        if (const Planar candidate = physics::closest_point(side, place);
            glm::distance(candidate, place) < glm::distance(nearest, place))
            nearest = candidate;
    return physics::spatial(nearest, point.y);
}

} // namespace

int object_ball_number(const physics::Collider& collider) {
    constexpr std::string_view prefix = "Ball";
    const std::string_view tag = collider.tag();
    // "Ball12" gives 12; "CueBall" lacks the prefix and gives 0, as does a tail that is no number.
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
    // Only x and z enter this component, so heights do not count. Its sign matches turned(): from
    // +z to +x it is 1, which gives +90 degrees.
    const float sine = glm::cross(from, to).y;
    const float cosine = glm::dot(flat(from), flat(to));
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

Vec3 on_cloth(Vec3 point) {
    const Vec2 place = glm::clamp(Vec2(point.x, point.z), cloth_limits.min, cloth_limits.max);
    return {place.x, ball_height, place.y};
}

std::span<const Segment> cloth_edge() {
    // Built once and kept for the rest of the program, so the returned span stays valid.
    static const std::array<Segment, 8> edge = make_cloth_edge();
    return edge;
}

std::array<Vec3, 2> cloth_part(Vec3 from, Vec3 to) {
    // The line runs from the fraction `enters` of its way to `leaves`, cut by each side of the cloth in turn.
    const Planar start = physics::planar(from), way = physics::planar(to) - start;
    // Starting at 0 and 1 keeps the result within the given stretch. A line parallel to a side and
    // outside it sets `leaves` to -1, which `enters`, being at least 0, then exceeds.
    double enters = 0, leaves = 1;
    for (const Segment& side : cloth_edge()) {
        // Positive on the cloth's side. It changes by `deepening` over the whole way, so it
        // reaches zero at -depth / deepening: going from -1 to 3, the line enters at 1 / 4.
        const double depth = cross(side.to - side.from, start - side.from);
        const double deepening = cross(side.to - side.from, way);
        if (deepening > 0)
            enters = std::max(enters, -depth / deepening);
        else if (deepening < 0)
            leaves = std::min(leaves, -depth / deepening);
        else if (depth < 0)
            leaves = -1;
    }
    // Equal fractions still count as a hit: the line then meets the cloth in a single point.
    if (enters > leaves) {
        const Vec3 nearest = nearest_on_cloth_edge(from);
        return {nearest, nearest};
    }
    const auto at = [&](double fraction) { return glm::mix(from, to, static_cast<float>(fraction)); };
    return {at(enters), at(leaves)};
}

} // namespace game
