// The dialogs over the table, and the ways out of it.
#include "game/lobby/dialog_prompt.hpp"
#include "game/lobby/energy.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/settings.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/table/power_slider.hpp"

namespace game {

void UIManager::listen_to_hooks() {
    ScreenHooks& hooks = state().hooks;
    hooks.cue_power_changed(this, [this] { spr_myNewSlider->TestForSetMaxCue(); });
    hooks.rating_prompt_due(this, [this] { GetUI("panel_Comment"); });
    hooks.diamonds_bought(this, [this](int count, bool) {
        GetReward::show(object(), static_cast<int>(AwardType::diamond), count);
        showPrompt(text_of("100503"), true);
    });
}

void UIManager::showPrompt(const std::string& strShowInfo, bool bOnlyOneBtn, int nPromptFontSize, bool bNeedExit) {
    auto& dialog = GetUI("DialogPrompt")->need<DialogPrompt>();
    // With an empty text the dialog still opens, and keeps the words it was made with.
    if (!strShowInfo.empty())
        dialog.setPromptInfo(strShowInfo, bOnlyOneBtn, nPromptFontSize, bNeedExit);
}

void UIManager::showExitGamePrompt(const std::string& strTitle, const std::string& strShowInfo,
                                   const std::string& strSure, const std::string& strCancle) {
    GetUI("DialogPrompt")->need<DialogPrompt>().SetSureExit(strTitle, strShowInfo, strSure, strCancle);
    SetCueShow(false);
}

void UIManager::showRestartGamePrompt(const std::string& strTitle, const std::string& strShowInfo,
                                      const std::string& strSure, const std::string& strCancle, Action act_sure,
                                      bool bShowVideo) {
    GetUI("DialogPrompt")
        ->need<DialogPrompt>()
        .SetSureRestart(strTitle, strShowInfo, strSure, strCancle, std::move(act_sure), bShowVideo);
    SetCueShow(false);
}

void UIManager::OnSetting() {
    GetUI("panel_setting")->need<MySetting>().setInGame();
    SetCueShow(false);
}

void UIManager::restartGame() {
    // A second tap while the scene is about to change must not spend another energy.
    if (world().scene_pending())
        return;
    // Brings the energy up to date before spend decides whether there is enough.
    EnergyClock::catch_up();
    // Only a challenge reaches spend. When that fails, the purchase dialog gets restartGame itself
    // as its callback, so the whole check runs again and the new game is still paid for before
    // play_again.
    if (state().nGameMode == GameModeChallenge && !EnergyClock::spend())
        GetUI("DialogBuyEnergy")->need<DialogBuyEnergy>().setSureCallBack(guarded(this, &UIManager::restartGame));
    else
        play_again();
}

void UIManager::GoHall() {
    state().g_bIsUseDiamondReplay = false;
    return_to_lobby(GameModeNone);
}

void return_to_lobby(int mode) {
    GameManager& game = state();
    // A ranked result passes GameModeRank and sets the flag; the way home passes GameModeNone and
    // clears it.
    game.m_bNeedRematch = mode != GameModeNone;
    game.g_bIsInRoom = false;
    game.resetGameData();
    // Set after resetGameData, so that the lobby finds this mode whatever the reset does.
    game.nGameMode = mode;
    world().load_scene("myHall");
}

void play_again() {
    GameManager& game = state();
    game.resetGameData();
    // Both flags are set after the reset, so that they hold when the table loads. The mode is not
    // among the values assigned here, because the game to come is of the same kind.
    game.localPlayMode = game.g_bIsInRoom = true;
    world().load_scene("myGamePlayScene");
}

} // namespace game
