// The dialogs over the table, and the ways out of it.
#include "game/match/ui_manager.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/power_slider.hpp"

namespace game {

void UIManager::listen_to_hooks() {
    state().hooks.cue_power_changed(this, [this] { spr_myNewSlider->TestForSetMaxCue(); });
}

void UIManager::OnSetting() {
    GetUI("panel_setting");
}

void UIManager::restartGame() {
    if (world().scene_pending())
        return;
    if (state().nGameMode == GameModeChallenge && !EnergyClock::spend()) {
        GetUI("DialogBuyEnergy");
        return;
    }
    play_again();
}

void UIManager::GoHall() {
    state().g_bIsUseDiamondReplay = false;
    return_to_lobby(GameModeNone);
}

void return_to_lobby(int mode) {
    GameManager& game = state();
    game.m_bNeedRematch = mode != GameModeNone;
    game.g_bIsInRoom = false;
    game.resetGameData();
    game.nGameMode = mode;
    world().load_scene("myHall");
}

void play_again() {
    GameManager& game = state();
    game.resetGameData();
    game.localPlayMode = game.g_bIsInRoom = true;
    world().load_scene("myGamePlayScene");
}

} // namespace game
