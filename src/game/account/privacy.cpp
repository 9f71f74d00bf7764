/*
 * Decides whether the player is asked for consent before the lobby, and runs the dialog that asks.
 * Both sides meet in one stored integer: accepting writes it, and enter_first_lobby reads it to
 * choose the scene.
 */
#include "game/account/privacy.hpp"

#include "engine/net/settings.hpp"
#include "game/lobby/settings.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

namespace {

// Builds a new property on each call, which works because the value lives in the store. The braces
// construct the result in place, as StoredInt cannot be copied.
StoredInt consent() {
    return {"qv_rh5w_agree_privacy"};
}

/// Links to the terms and the privacy policy, and asks for consent. Refusing quits.
class DialogPrivace : public Behaviour {
    void on_create() override {
        btn_agree->on_click(this, &DialogPrivace::AgreePrivacy);
        link_to_terms(*btn_service);
        link_to_privacy(*btn_privacy);
        btn_cancle->on_click(this, &DialogPrivace::RefusePrivacy);
        btn_sure->on_click(this, &DialogPrivace::SurePrivacy);
        set_text_ids(TextAry, {"100233", "100505", "100506", "100509", "100508"});
        fit_to_long_screen(object());
    }

    void AgreePrivacy() {
        m_bAgreePrivacy = !m_bAgreePrivacy;
        spr_agree.set_active(m_bAgreePrivacy);
    }

    void RefusePrivacy() { world().request_quit(); }

    void SurePrivacy() {
        // Has to come before enter_first_lobby, which reads the value back and would otherwise
        // load the Consent scene again.
        store_privacy_consent();
        state().g_bCanEnterGame = state().g_bAutoSelectAgree = true;
        object().destroy();
        enter_first_lobby();
    }

    Field<ui::Button> btn_agree{this, "btn_agree"};
    Field<SceneObject> spr_agree{this, "spr_agree"};
    Field<ui::Button> btn_service{this, "btn_service"};
    Field<ui::Button> btn_privacy{this, "btn_privacy"};
    Field<ui::Button> btn_cancle{this, "btn_cancle"};
    Field<ui::Button> btn_sure{this, "btn_sure"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    bool m_bAgreePrivacy = false;
};
REGISTER_BEHAVIOUR(DialogPrivace);

} // namespace

void enter_first_lobby() {
    // Anything but 1 counts as not given, including a missing value, which reads as 0.
    const bool ask = consent() != 1 && !engine::settings().text("web_site").empty();
    world().load_scene(ask ? "Consent" : "myHall");
}

void store_privacy_consent() {
    // Assigning to the temporary writes to the store, so nothing is lost when it goes.
    consent() = 1;
}

} // namespace game
