/*
 * Turns a drag on a round wheel into a small rotation of the cue, and passes the new direction to
 * the cue ball controller. The same drag spins the wheel's scale much faster and adds to a running
 * total, which the frame update turns into gear sounds.
 */
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"

namespace game {

namespace {

/// The fine-aim wheel: a large disc of which only the rim shows. Dragging it turns the cue a little, and ticks.
class CueDegreeRotate : public Behaviour, public engine::PointerHandler {
    // For each world unit of drag.
    static constexpr float cue_degrees = 0.2f;
    static constexpr float scale_degrees = 7;
    static constexpr float drag_per_tick = 0.2f;

    // Tests the round disc in the wheel's own coordinates, so the corners of its rectangle take no
    // drags.
    bool covers(const SceneObject& wheel, Vec2 screen_point) const override {
        return glm::length(wheel.to_screen().inverse()(screen_point)) <= wheel.size().x / 2;
    }

    void on_pointer_drag(const engine::PointerEvent& event) override {
        // Dividing by the zoom gives world units, so one unit turns the cue by 0.2 degrees and the
        // scale by 7 at any zoom.
        const float down = -event.delta.y / world().view().zoom;
        if (!state().hasCueInMyHand || down == 0)
            return;
        CueBallController& myCueController = *state().m_cueBallController;
        SceneObject& cue = *myCueController.obj_cue;
        cue.set_euler({90, cue.euler().y - cue_degrees * down, 0});
        // Read after the cue has been turned, as the direction comes from its new right axis.
        myCueController.CueRotateAccurateChange(-flat(cue.right()));

        const float sense = object().euler().y > 90 ? -1 : 1;
        rectTransform_kedu->set_local_euler(rectTransform_kedu->local_euler() +
                                            Vec3(0, 0, sense * scale_degrees * down));
        log::info("moving:eulerAngles is {}", rectTransform_kedu->euler());
        vector3z += std::abs(down);
    }

    void on_pointer_up(const engine::PointerEvent&) override { log::info("end:eulerAngles is {}", object().euler()); }

    // At most one tick a frame: a drag of 0.5 within one frame sounds once, and the rest is
    // dropped.
    void on_frame() override {
        if (vector3z <= drag_per_tick)
            return;
        vector3z = 0;
        AudioManager::Instance()->playGearSound();
    }

    Field<SceneObject> rectTransform_kedu{this, "rectTransform_kedu"};
    float vector3z = 0; ///< drag since the last tick
};
REGISTER_BEHAVIOUR(CueDegreeRotate);

} // namespace

} // namespace game
