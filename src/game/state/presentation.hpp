#pragma once

#include "game/prelude.hpp"

/// What the screens of the lobby and of the table do alike.
namespace game {

/// Makes a template under `parent` and names it. None when there is no such template.
SceneObject* open_template(const std::string& path, SceneObject& parent, const std::string& name);
/// Shrinks a dialog or a control where the screen is long and low.
void fit_to_long_screen(SceneObject& object);

/// Writes a rank level in its tier's colour; the last tier has a worded picture instead.
void show_level_name(int level, ui::Text& name, SceneObject& last_tier_name);
/// The text id of the opponent's room or the match room that is being played in.
std::string room_name_id();

std::string head_sprite(int head);
/// Four digits.
std::string draw_nickname();

} // namespace game
