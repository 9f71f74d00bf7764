// Aiming by drag, by tap and by the game itself, and moving a ball by hand.
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace game {

namespace {

/// The x and z within which a press is meant for the table.
const engine::Rect touch_area{{-6.07f, -3.95f}, {6.25f, 3.18f}};
// A pointer that swings 10 degrees round the cue ball turns the aim by 3, which leaves the hand
// room for fine corrections.
constexpr float drag_gearing = 0.3f; // the aim turns by this share of the pointer's angle round the cue ball
constexpr float thin_hit = 0.95f;    // radii off a ball's centre

// The height that comes out of the screen conversion is thrown away for the ball's own, so that
// differences from ball centres lie level and only x and z matter.
Vec3 table_point(Vec2 pointer) {
    const Vec3 point = world().view().to_world(Vec3(pointer, 0));
    return {point.x, ball_height, point.z};
}

} // namespace

// Settles for the whole press whether it counts: drags and the release look only at
// `m_bPlayerOperateNow`. The lucky-shot count must be read first, because with none left the cue
// leaves the player's hand and the press is then refused.
void CueBallController::on_pointer_down(const engine::PointerEvent& event) {
    GameManager& match = state();
    if (match.nGameMode == GameModeLuckyTarget && match.g_nTodayLuckyShootCount == 0)
        match.hasCueInMyHand = false;
    lastTouchPosition = table_point(event.position);
    m_bPlayerOperateHaveDrag = false;
    m_bPlayerOperateNow = match.hasCueInMyHand && touch_area.contains({lastTouchPosition.x, lastTouchPosition.z});
    if (m_bPlayerOperateNow)
        pick_up(event.position);
}

// Events without movement are dropped before the drag flag is raised, so a press held still
// remains a tap and aims on release.
void CueBallController::on_pointer_drag(const engine::PointerEvent& event) {
    if (!m_bPlayerOperateNow || event.delta == Vec2(0))
        return;
    m_bPlayerOperateHaveDrag = true;
    const Vec3 point = table_point(event.position);
    if (held_ball_)
        return drag_held_ball(point);
    // The angle is measured from the previous drag point, not from the press, so the geared steps
    // add up over the drag.
    const float swept = turn_between(lastTouchPosition - position(), point - position());
    // Has to follow the measurement; left at the press point, it would make each event count the
    // earlier sweep again.
    lastTouchPosition = point;
    aim(turned(vec3_shotDirection, swept * drag_gearing));
}

// Taking and clearing the flag in one step ignores a release whose press was refused. A held ball
// comes first, so letting go of it never changes the aim.
void CueBallController::on_pointer_up(const engine::PointerEvent& event) {
    if (!std::exchange(m_bPlayerOperateNow, false))
        return;
    if (held_ball_)
        put_down();
    else if (!m_bPlayerOperateHaveDrag)
        aim(table_point(event.position) - position());
    ShowCueBalControllers();
}

bool CueBallController::within_grasp(Vec3 ball, Vec2 pointer) const {
    return glm::distance(Vec2(world().view().to_screen(ball)), pointer) <= m_fSwitchToScreenRadius;
}

// Object balls can be lifted only in the stage editor. They are tried in rising order and the loop
// ends at the first within reach, so the lower number wins where two are close; the cue ball is
// tried last.
void CueBallController::pick_up(Vec2 pointer) {
    GameManager& match = state();
    const bool editing = match.nGameMode == GameModeStageEditor;
    for (int number = 1; editing && !held_ball_ && number < ball_count; ++number)
        if (script_spawn->ball(number).m_bBallLiving && within_grasp(script_spawn->position_of(number), pointer))
            held_ball_ = script_spawn->ball(number).object();

    const bool in_hand = match.g_bIsCueBallFree || editing || match.nGameMode == GameModeFreePractice;
    if (!held_ball_ && in_hand && within_grasp(position(), pointer)) {
        held_ball_ = object();
        obj_cueBallLimits.set_active(match.m_bIsServeFreeState);
        // Keeps the other balls from reacting while the cue ball is carried about; `put_down`
        // lifts the freeze.
        match.SetAllBallFreeze();
    }
    if (held_ball_)
        HideCueBallControllers(false);
}

void CueBallController::drag_held_ball(Vec3 point) {
    const GameManager& match = state();
    const int number = held_ball_->need<FreezeYPosition>().number();
    Vec3 place = on_cloth(point);
    if (match.m_bIsServeFreeState && match.nGameMode != GameModeStageEditor)
        place.x = std::min(place.x, head_string_x);
    // Tested after the head-string limit, so the place checked is the one used. The ball's own
    // number is passed along to keep it from blocking itself. An occupied place skips this event
    // and the ball waits at its last clear spot.
    if (!script_spawn->is_clear(place, number))
        return log::info("与其他球重叠，不移动");
    held_ball_->set_position(place);
    if (number == cue_ball_number)
        obj_myFreeAnimation->set_position(place);
}

void CueBallController::put_down() {
    held_ball_ = nullptr;
    obj_cueBallLimits.set_active(false);
    state().SetAllBallUnfreeze();
}

// A tap right on the cue ball gives no direction to normalise, so the old aim stays. Only the
// player's direction changes here; `on_frame` notices that it differs from `lastShotDirection` and
// redraws the lines.
void CueBallController::aim(Vec3 direction) {
    if (negligible(flat(direction)))
        return;
    vec3_shotDirection = flat_direction(direction);
    turn_cue(vec3_shotDirection);
}

void CueBallController::CueRotateAccurateChange(Vec3 vec3_getDir) {
    if (state().hasCueInMyHand)
        vec3_shotDirection = normalised(vec3_getDir);
}

std::vector<int> CueBallController::open_table_balls() const {
    std::vector<int> numbers;
    for (int number = 1; number < ball_count; ++number)
        if (number != black_number && script_spawn->ball(number).m_bBallLiving)
            numbers.push_back(number);
    return numbers;
}

bool CueBallController::can_reach(int number) const {
    const Vec3 way = flat(script_spawn->position_of(number) - position());
    // The offset is added to the full way, not to a unit vector, so the two outer casts head for
    // points 0.95 of a radius beside the ball's centre at the ball's own distance.
    const Vec3 aside = left_of(normalised(way)) * (thin_hit * m_fCueRadius);
    return std::ranges::any_of(std::array{way, way + aside, way - aside}, [&](Vec3 direction) {
        const auto hit = cast_cue_ball(direction);
        return hit && object_ball_number(*hit->collider) == number;
    });
}

int CueBallController::GetNearstTargetBallID() {
    const bool open = state().g_nPlayer1OwnSolid == 0;
    const std::vector<int> candidates = open ? open_table_balls() : remaining_balls(1);
    const auto way_to = [&](int number) { return flat(script_spawn->position_of(number) - position()); };
    // Pairs compare their first part first and false sorts before true, so a reachable ball 4
    // units away beats a hidden one 1 unit away. Distance decides only between balls that are
    // equally reachable.
    const auto difficulty = [&](int number) { return std::pair(!can_reach(number), glm::length(way_to(number))); };
    const int target = candidates.empty() ? black_number : std::ranges::min(candidates, {}, difficulty);
    aim(way_to(target));
    // Brought level by hand because the lines are drawn at once; `on_frame` then finds no
    // difference and does not draw them again.
    lastShotDirection = vec3_shotDirection;
    drawPredictionLines(false);
    return target;
}

} // namespace game
