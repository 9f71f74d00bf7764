#pragma once

#include "game/prelude.hpp"

/// What the screens of the lobby and of the table do alike.
namespace game {

/// Makes a template under `parent` and names it. None when there is no such template.
SceneObject* open_template(const std::string& path, SceneObject& parent, const std::string& name);
/// Shrinks a dialog or a control where the screen is long and low.
void fit_to_long_screen(SceneObject& object);

std::string head_sprite(int head);
/// Four digits.
std::string draw_nickname();

} // namespace game
