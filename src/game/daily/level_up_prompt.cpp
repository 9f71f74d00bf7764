#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

namespace {

/// Tells the player, back in the lobby, of the account level that was reached at the table.
class LevelUpPrompt : public Behaviour {
    void on_create() override {
        btn_close->on_click(this, &LevelUpPrompt::OnClose);
        btn_showLevelInfo->on_click(this, &LevelUpPrompt::ShowLevelInfo);
        text_level->set_number(state().m_nMyAccountLevel);
        play_sound(Sound::AudioLevelUp);
        fit_to_long_screen(object());
    }

    void ShowLevelInfo() {
        HallUIManager::Instance()->OnShowLevelRewardClick();
        OnClose();
    }

    void OnClose() { object().destroy(); }

    Field<ui::Text> text_level{this, "text_level"};
    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_showLevelInfo{this, "btn_showLevelInfo"};
};
REGISTER_BEHAVIOUR(LevelUpPrompt);

} // namespace

} // namespace game
