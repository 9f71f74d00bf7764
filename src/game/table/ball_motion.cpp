// How a ball slows down, comes to rest, and finds its way back when it has left the table.
#include "engine/scene/shapes.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace game {

REGISTER_BEHAVIOUR(FreezeYPosition);

namespace {

constexpr float low_speed = 1.3f;
// Squared, so a ball counts as slow below a speed of about 0.22.
constexpr float rest_speed_squared = 0.05f;
constexpr float rest_angular_speed = 0.35f; // radians a second
/// The x and z beyond which a ball is off the table.
const engine::Rect table_limits{{-7.0564f, -4.7324f}, {6.994f, 3.606f}};
// This lies outside table_limits too, so bNeedCombackToTable has to keep the physics step from
// sending the ball here again and again.
constexpr Vec3 waiting_place{20, ball_height, 20};

} // namespace

void FreezeYPosition::on_create() {
    myRigid = object().need<physics::Body>();
    // Remembered because the return rail gives the ball another drawing order, which place undoes.
    order_in_play_ = object().order;
    state().on_freeze_balls(this, [this](bool frozen) {
        // A potted ball is left out, so that a freeze does not halt its fall or its way along the
        // rail.
        if (m_bBallLiving)
            myRigid->set_freedom(frozen ? physics::Freedom::Frozen : physics::Freedom::Level);
    });
}

// Pending work goes first: the delayed hiding of a potted cue ball, or the routine that carries a
// ball to the rail, would otherwise act on the ball after it is back in play.
void FreezeYPosition::place(Vec3 position) {
    cancel_calls();
    stop_routines();
    m_bBallLiving = true;
    bNeedCombackToTable = false;
    object().set_position(position);
    object().order = order_in_play_;
    object().set_active(true);
    object().need<engine::Sphere>().set_enabled(true);
    myRigid->set_freedom(physics::Freedom::Level);
    myRigid->sleep();
}

void FreezeYPosition::on_frame() {
    if (!is_cue_ball())
        adjust_drag();
    if (bNeedCombackToTable)
        respot();
    // Travel is counted from the ball's first contact, which sets vec3_lastPos; coming to rest
    // clears it.
    if (vec3_lastPos)
        m_fMoveDistance += glm::distance(*std::exchange(vec3_lastPos, myRigid->position()), myRigid->position());
    if (m_bBallLiving)
        check_rest();
}

void FreezeYPosition::on_physics_step() {
    const Vec3 position = myRigid->position();
    if (!m_bBallLiving || bNeedCombackToTable || table_limits.contains({position.x, position.z}))
        return;
    myRigid->sleep();
    object().set_position(waiting_place);
    bNeedCombackToTable = true;
}

// The flag stays set until place clears it, so this tries again each frame until the balls have
// stopped and the spot can be chosen among resting ones.
void FreezeYPosition::respot() {
    CueBallController* controller = state().m_cueBallController;
    if (!controller || controller->m_bBallNowMoving)
        return;
    const PutBallsForStartScript& rack = *controller->script_spawn;
    place(rack.clear_place(rack.obj_initBallPos->position(), number()));
    controller->follow_moved_balls();
}

// Drag rises in steps: to slow_drag once the speed falls under 1.3, then to twice that when the
// spin falls under 0.7. After the doubling neither test matches, so it is not doubled again. At
// rest it is capped at the static drag for the next shot.
void FreezeYPosition::adjust_drag() {
    const GameManager& match = state();
    const float slow_drag = match.g_fColorBallLowSpeedDrag;
    const float drag = myRigid->drag();
    if (!b_ballNowIsMoving)
        myRigid->set_drag(std::min(drag, match.g_fColorBallStaticDrag));
    else if (drag < slow_drag && myRigid->speed() < low_speed)
        myRigid->set_drag(slow_drag);
    else if (drag == slow_drag && glm::length(myRigid->angular_velocity()) < 2 * rest_angular_speed)
        myRigid->set_drag(2 * slow_drag);
}

void FreezeYPosition::check_rest() {
    const float speed = myRigid->speed();
    const float angular_speed = glm::length(myRigid->angular_velocity());
    // Both speed and spin must be low before a ball may rest; a ball that spins on the spot is
    // still awake.
    if (speed * speed >= rest_speed_squared || angular_speed >= rest_angular_speed) {
        b_ballNowIsMoving |= speed > 0 && angular_speed > 0;
        return;
    }
    if (is_cue_ball() && b_ballNowIsMoving) {
        auto& controller = object().need<CueBallController>();
        // A cue ball for which checkNeedToHole still gives a pocket is not put to sleep.
        if (controller.m_bBallNowMoving && controller.checkNeedToHole() != -1)
            return;
    }
    myRigid->sleep();
    // These marks belong to one shot. pot_rating reads them with the distance, so they must not
    // carry over to the next.
    b_ballNowIsMoving = m_bIsCollision = m_bIsCueBallCollision = false;
    vec3_lastPos.reset();
    m_fMoveDistance = 0;
}

} // namespace game
