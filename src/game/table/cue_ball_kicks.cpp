// The opponent's way out of a snooker: off one cushion, by aiming at the ball's mirror image.
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace game {

namespace {

/// Of a radius: how far beside a ball's centre a kick may still pass.
constexpr float kick_side_fraction = 0.8f;

struct Mouth {
    Vec3 start, end;
};

/// A ball's mirror image in it, and the middle pocket that interrupts it.
struct KickCushion {
    Vec3 image;
    // Empty for the two end cushions, which have no middle pocket.
    std::optional<Mouth> mouth;
};

std::array<KickCushion, 4> kick_cushions(Vec3 ball) {
    const Vec2 high = 2.f * cloth_limits.max - Vec2(ball.x, ball.z);
    const Vec2 low = 2.f * cloth_limits.min - Vec2(ball.x, ball.z);
    return {{{{ball.x, ball.y, high.y}, Mouth{{-0.3686273f, 0, 2.010998f}, {0.3715315f, 0, 2.005557f}}},
             {{ball.x, ball.y, low.y}, Mouth{{-0.3725197f, 0, -3.093226f}, {0.398025f, 0, -3.093226f}}},
             {{high.x, ball.y, ball.z}, std::nullopt},
             {{low.x, ball.y, ball.z}, std::nullopt}}};
}

/// The point that far to the left of another, for one who looks along `direction`.
Vec3 beside(Vec3 point, Vec3 direction, float distance) {
    return point + left_of(flat_direction(direction)) * distance;
}

// The strict comparison puts a point exactly on the line with those on the left.
bool on_right(Vec3 point, Vec3 from, Vec3 to) {
    return glm::dot(point - from, left_of(to - from)) < 0;
}

} // namespace

// Gives the first kick that works, not the shortest, so the order of the numbers passed in is the
// order of preference.
float CueBallController::CheckKuReboundForKickTargetBall(const std::vector<int>& ballID) {
    for (const int number : ballID) {
        for (const auto& [image, mouth] : kick_cushions(script_spawn->position_of(number))) {
            const Vec3 way = image - position();
            // A line to the image that crosses the middle pocket's mouth would drop the cue ball
            // there instead of rebounding.
            if (mouth && IsIntersect(position(), image, mouth->start, mouth->end))
                continue;
            // The full hit is tried before the thinner ones, and the first success ends the
            // search. The angle follows the convention of `turn_cue`: a way along +x gives 180.
            if (CheckCanShootCenter(way, number) || CheckCanShootLeft(way, number, image, kick_side_fraction) ||
                CheckCanShootRight(way, number, image, kick_side_fraction))
                return 180 + turn_between(way, {1, 0, 0});
        }
    }
    return no_aim_angle;
}

bool CueBallController::CheckCanShootCenter(Vec3 vec3_shootDir, int nBallID) {
    return kick_reaches(vec3_shootDir, nBallID, 0);
}

bool CueBallController::CheckCanShootLeft(Vec3 vec3_shootDir, int nBallID, Vec3 vec3_imitate, float fPercent) {
    const float offset = m_fCueRadius * fPercent;
    return kick_reaches(beside(vec3_imitate, vec3_shootDir, offset) - position(), nBallID, offset);
}

bool CueBallController::CheckCanShootRight(Vec3 vec3_shootDir, int nBallID, Vec3 vec3_imitate, float fPercent) {
    // A negative share turns left into right: 0.8 becomes an offset of -0.8 radii, and the same
    // code serves both sides.
    return CheckCanShootLeft(vec3_shootDir, nBallID, vec3_imitate, -fPercent);
}

// Follows the path in two casts, to the cushion and from there to the ball. No bounce is worked
// out; the caller's aim at the mirror image already puts the contact where the rebound leads to
// the ball.
bool CueBallController::kick_reaches(Vec3 direction, int number, float left_offset) {
    const auto first = cast_with_margin(position(), direction);
    if (!first)
        return true;
    // An object ball met before any cushion settles the matter: only the wanted one will do. This
    // way out leaves `m_fCueDistanceToBall` as it was.
    if (const int met = object_ball_number(*first->collider); met != 0)
        return met == number;
    if (!is_cushion(*first->collider))
        return true;

    const Vec3 ball = script_spawn->position_of(number);
    const auto second = cast_with_margin(first->point, beside(ball, ball - first->point, left_offset) - first->point);
    if (!second)
        log::info("Error");
    if (!second || object_ball_number(*second->collider) != number)
        return false;
    // The strength of a kick depends on its whole path, so both legs count: 3 to the cushion and 2
    // on to the ball make 5.
    m_fCueDistanceToBall = first->distance + second->distance;
    log::info("2 CueBall m_fCueDistanceToBall is {}, hitInfo.distance is {}, hitInfoTwice.distance is {}",
              m_fCueDistanceToBall, first->distance, second->distance);
    return true;
}

// The cast is 5 percent wider than the cue ball, so a gap that it would only just squeeze through
// counts as blocked.
std::optional<physics::Hit> CueBallController::cast_with_margin(Vec3 origin, Vec3 direction) const {
    return physics::space().cast(origin, cast_margin * m_fCueRadius, direction, physics::any_distance, forceLayerMask);
}

// The segments cross when each has its two ends on opposite sides of the line through the other.
// One test alone would also accept a segment that passes beyond the other's end.
bool CueBallController::IsIntersect(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return on_right(a, c, d) != on_right(b, c, d) && on_right(c, a, b) != on_right(d, a, b);
}

} // namespace game
