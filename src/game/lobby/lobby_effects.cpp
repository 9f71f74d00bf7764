/*
 * Gives the lobby two touches of motion, through behaviours that work on their own and share
 * nothing. One answers presses and drags with ripple objects, remembering where the last was made
 * so that a drag spaces them out. The other runs once, when a pop-up is created.
 */
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/game_manager.hpp"

namespace game {

namespace {

/// Puts a ripple under every touch of the lobby's background.
class MyTouchShow : public Behaviour, public engine::PointerHandler {
    static constexpr float ripple_spacing = 60; // canvas units along a drag

    void on_pointer_down(const engine::PointerEvent& event) override {
        log::info("getPoint position is {}", event.position);
        // The ripple is made inside this log call's argument, so removing the line would also
        // remove the ripple under a press.
        log::info("objClick localPosition is {}", ripple(event.position).local_position());
    }

    void on_pointer_drag(const engine::PointerEvent& event) override {
        // Distance is measured from the last ripple, not the last event, so slow drags add up: a
        // finger 59 units away makes nothing, and at 60 a ripple appears and becomes the new
        // reference point.
        if (glm::distance(event.position, last_ripple_) >= ripple_spacing)
            ripple(event.position);
    }

    SceneObject& ripple(Vec2 screen_point) {
        last_ripple_ = screen_point;
        SceneObject& made = *HallUIManager::LoadPrefebs("GameAnimations/daochu/ani_touchScreen", *object().parent());
        made.set_position(world().view().to_world({screen_point, 0}));
        return made;
    }

    Vec2 last_ripple_{0};
};
REGISTER_BEHAVIOUR(MyTouchShow);

/// Grows a pop-up from nothing, and then shows its child "Panel".
class PopupScaleEnter : public Behaviour {
    static constexpr float grow_seconds = 0.15f;

    void on_create() override {
        // On long screens pop-ups settle at the scale used there instead of 1.
        const float fScaleEnd = state().g_bIsLongScreen ? Tuning::g_vec3LongScreenScale.x : 1;
        object().set_scale(0);
        tween::scale(object(), {fScaleEnd, fScaleEnd, 0}, grow_seconds).ease(Ease::BackOut);
        // The content stays hidden for the 0.15 seconds of growth. A pop-up without a child
        // "Panel" just grows.
        if (const Ref<SceneObject> obj_panel = object().find("Panel")) {
            obj_panel->set_active(false);
            call_later("DelayToScaleEnd", grow_seconds, [obj_panel] { obj_panel->set_active(true); });
        }
    }
};
REGISTER_BEHAVIOUR(PopupScaleEnter);

} // namespace

} // namespace game
