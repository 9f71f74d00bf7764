#pragma once

#include "game/prelude.hpp"

/// All that the shop, the bag and the lent cues ask of the lobby over which they open.
namespace game::lobby_link {

/// Shows what has been granted in the reward pop-up. `minutes` is the time of a lent cue.
void show_reward(int code, int count, Action after_close = {}, int minutes = 0);
void show_prompt(const char* text_id, bool one_button);
/// Opens a template of "UI/".
SceneObject& open(const std::string& screen);
/// Starts the game that waited for the lent cues, if one did.
void continue_waiting_game();

} // namespace game::lobby_link
