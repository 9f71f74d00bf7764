/*
 * Passes the requests of the shop and the bag on to the lobby's one HallUIManager, so the lobby
 * must be up before any of these is called.
 */
#include "game/shop/lobby_link.hpp"

#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game::lobby_link {

void show_reward(int code, int count, Action after_close, int minutes) {
    GetReward& pop_up = GetReward::open(HallUIManager::Instance()->object());
    pop_up.setRewardInfo(true, code, count, 0, minutes);
    // With the default argument an empty action is handed over, and no step of the caller's
    // follows the pop-up.
    pop_up.SetActionClose(std::move(after_close));
}

void show_prompt(const char* text_id, bool one_button) {
    HallUIManager::Instance()->showPrompt(text_of(text_id), one_button);
}

SceneObject& open(const std::string& screen) {
    return *HallUIManager::Instance()->GetUI(screen);
}

void continue_waiting_game() {
    HallUIManager::Instance()->continue_waiting_game();
}

} // namespace game::lobby_link
