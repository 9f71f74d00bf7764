// The opponent's ball in hand: straight behind a ball that has an open way to its nearest pocket.
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

#include <ranges>

namespace game {

namespace {

/// A ball whose centre gets beyond these, as x and z, is in a pocket's opening and not on a cushion's face.
const engine::Rect pocket_openings{{-5.43f, -3.243f}, {5.43f, 2.12f}};

// Distances behind the object ball, in radii.
constexpr int least_room_tried = 2;
constexpr int most_room_tried = 10;
constexpr float least_room = 1.3f;
constexpr float ample_room = 1.8f;
constexpr float spare_room = 0.4f;

constexpr int most_pushes = 3;
/// A push away from a ball that the cue ball would touch, along their line of centres: a share of the clearance,
/// and a drawn jitter.
constexpr float push_share = 0.1f;
constexpr float least_jitter = 0.1f, most_jitter = 0.3f;

// Pockets 0 to 2 run from +x to -x along the side of +z, and 3 to 5 along the other.
int pocket_column(int pocket) {
    return pocket % 3;
}

bool enters_pocket(Vec3 end, int pocket) {
    return (pocket < 3 ? end.z > pocket_openings.max.y : end.z < pocket_openings.min.y) ||
           (pocket_column(pocket) == 0 && end.x > pocket_openings.max.x) ||
           (pocket_column(pocket) == 2 && end.x < pocket_openings.min.x);
}

} // namespace

int CueBallController::CheckSuitCueBallPosition() {
    int chosen = -1;
    for (const int number : dice().shuffled(state().playersHaveHitTypes ? remaining_balls(2) : open_table_balls())) {
        const Vec3 ball = script_spawn->position_of(number);
        const int pocket = nearest_pocket(ball);
        log::info("ball id is {}, distance is {}, hole index is {}", number,
                  glm::distance(ball, m_ballHoles[pocket]->position()), pocket);
        const auto way = open_way_to_pocket(number, pocket);
        auto place = way ? place_behind(ball, *way, pocket) : std::nullopt;
        if (!place)
            continue;
        chosen = number;
        if (!CheckIsToCloseToOtherBall(*place)) {
            AIMoveCueBall(*place);
            break;
        }
    }
    return chosen;
}

std::optional<Vec3> CueBallController::open_way_to_pocket(int number, int pocket) const {
    const Vec3 ball = script_spawn->position_of(number);
    const Vec3 line = flat((pocket_column(pocket) == 1 ? m_ballHoles : m_holeCheckPos)[pocket]->position() - ball);
    log::info("ball id is {}, vec3_getDir is {}", number, line);
    const Vec3 way = normalised(line);
    const auto stop = cast_with_margin(ball, way);
    if (!stop || !is_cushion(*stop->collider)) {
        log::info("hit ball");
        return std::nullopt;
    }
    const Vec3 end = ball + way * stop->distance;
    log::info("hit bumper, shoot line end is {}, list_nearstHoleIndex[i] is {}", end, pocket);
    return enters_pocket(end, pocket) ? std::optional(way) : std::nullopt;
}

std::optional<Vec3> CueBallController::place_behind(Vec3 ball, Vec3 way, int pocket) const {
    auto radii = static_cast<float>(dice().integer(least_room_tried, most_room_tried + 1));
    const float width = pocket == 0 ? cast_margin * m_fCueRadius : m_fCueRadiusForSphereCast;
    if (const auto obstacle = physics::space().cast(ball, width, -way, radii * m_fCueRadius, forceLayerMask)) {
        const float room = obstacle->distance / m_fCueRadius;
        if (room <= least_room)
            return std::nullopt;
        radii = dice().real(least_room, room > ample_room ? room - spare_room : room);
    }
    return ball - way * radii * m_fCueRadius;
}

bool CueBallController::CheckIsToCloseToOtherBall(Vec3& vec3_cuePos) const {
    for (int pushes = 0; pushes < most_pushes; ++pushes) {
        vec3_cuePos = on_cloth(vec3_cuePos);
        int touched = cue_ball_number + 1;
        while (touched < ball_count &&
               !(glm::distance(script_spawn->position_of(touched), vec3_cuePos) < ball_clearance))
            ++touched;
        if (touched == ball_count)
            return false;
        log::info("与其他球重叠，不移动");
        const Vec3 away = normalised(script_spawn->position_of(touched) - vec3_cuePos);
        // The jitter is drawn for x and z, and goes as far as it would go on them, but along the line: pushed on
        // x and z one by one, a place behind a ball would leave its line to the pocket, more so the further that
        // line is from the table's axes.
        const Vec3 jitter{dice().real(least_jitter, most_jitter), 0, dice().real(least_jitter, most_jitter)};
        vec3_cuePos -= away * glm::length(away * (push_share * ball_clearance + jitter));
    }
    return true;
}

void CueBallController::AIMoveCueBall(Vec3 vec3_cuePos) {
    log::info("AI移动母球到位置:{}", vec3_cuePos);
    script_spawn->ball(cue_ball_number).place(vec3_cuePos);
    obj_myFreeAnimation->set_position(vec3_cuePos);
    put_cue_on_ball();
}

} // namespace game
