#pragma once

#include "game/prelude.hpp"

namespace game {

class StoredInt;

/// The settings panel. At the table it carries the ways out of the match in place of the language.
class MySetting : public Behaviour {
public:
    void setInGame();
    /// Asks before switching.
    static void SetLanguageByIndex(int nIndex);
    void MakeSureLanguage();

private:
    void on_create() override;
    void on_start() override;
    void bind_switch(ui::Button& button, const StoredInt& setting, std::function<void(bool)> apply);
    void lay_out_for_channel();
    void OnSetLanguageClick();
    void OnGameInfoClick();
    void OnGoHomeClick();
    void OnGoHallClick();
    void OnRestartClick();
    static void OnRestartSureClick();
    static void OnLogOffClick();

    Field<ui::Button> btn_setLanguage{this, "btn_setLanguage"};
    Field<ui::Button> btn_gameInfo{this, "btn_gameInfo"};
    Field<ui::Button> btnGoHome{this, "btnGoHome"};
    Field<SceneObject> spr_normalSet{this, "spr_normalSet"};
    Field<ui::Button> btn_openMusic{this, "btn_openMusic"};
    Field<ui::Button> btn_openSound{this, "btn_openSound"};
    Field<ui::Button> btn_openVibrate{this, "btn_openVibrate"};
    Field<ui::Button> btn_left{this, "btn_left"};
    Field<ui::Button> btn_logOff{this, "btn_logOff"};
    Field<ui::Button> btn_returnGame{this, "btn_returnGame"};
    Field<ui::Button> btn_goHall{this, "btn_goHall"};
    Field<ui::Button> btn_restart{this, "btn_restart"};
    Field<ui::Button> btn_return{this, "btn_return"};
    Field<SceneObject> spr_languageSet{this, "spr_languageSet"};
    Field<ui::Button> userUrlBtn{this, "userUrlBtn"};
    Field<ui::Button> privacyUrlBtn{this, "privacyUrlBtn"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    bool m_bIsInGame = false;
};

/// Makes a button open the terms page or the privacy page; with no web site in the settings it hides the button.
void link_to_terms(ui::Button& button);
void link_to_privacy(ui::Button& button);

} // namespace game
