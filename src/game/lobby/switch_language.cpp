/*
 * Puts up a confirmation for a pending language change and, if confirmed, applies it to the whole
 * game. The choice arrives in the shared m_nWillChangeLanguage; confirming copies it to
 * m_nLanguage, tears down the UI, initialises the managers and data again and loads the lobby
 * scene, while cancelling puts the pending value back and closes the dialog.
 */
#include "framework/ui_component.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

namespace {

/// Asks before switching to `m_nWillChangeLanguage`, and then builds the lobby anew in it.
class DialogSwitchLanguage : public Behaviour {
    static constexpr Table<const char*, 3> language_names{{"100334", "100335", "100336"}};

    void on_create() override {
        object().at<ui::Button>("spr_bg/btn_close").on_click(this, &DialogSwitchLanguage::onCancleClick);
        object().at<ui::Button>("btn_cancle").on_click(this, &DialogSwitchLanguage::onCancleClick);
        object().at<ui::Button>("btn_sure").on_click(this, &DialogSwitchLanguage::onSureClick);
        fit_to_long_screen(object());
    }

    void on_start() override {
        set_text_ids(TextAry, {"100329", "", "100331", "100332"});
        // The pending language indexes the three names, so it must be 0 to 2 by the time this
        // runs; 1, for instance, appends text 100335.
        TextAry[1]->set_text(text_of("100330") + text_of(language_names[state().m_nWillChangeLanguage]));
    }

    static void onSureClick() {
        // The new language is stored first, so that the steps below already run with it.
        state().m_nLanguage = state().m_nWillChangeLanguage;
        FrameWork::GameRoot::Component<Billiard::UIComponent>().DestroyAll();
        LanguageManager::announce_language();
        state().Managerinit();
        DefineData::Ins()->Init();
        world().load_scene("myHall");
    }

    void onCancleClick() {
        state().m_nWillChangeLanguage = state().m_nLanguage;
        object().destroy();
    }

    FieldList<ui::Text> TextAry{this, "TextAry"};
};
REGISTER_BEHAVIOUR(DialogSwitchLanguage);

} // namespace

} // namespace game
