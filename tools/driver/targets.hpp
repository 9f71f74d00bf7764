#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/scene/stacking.hpp"

#include <optional>
#include <vector>

namespace driver {

/// The topmost shown object that a target names: a behaviour's class, `Class.field`, `Class.field[2]`, an object's
/// name, or any of them followed by `/name`.
engine::SceneObject* find_target(std::string_view target);
/// The same; fails when nothing is shown.
engine::SceneObject& need_target(std::string_view target);

/// A point of the screen at which a press reaches the object; none when it is off the screen or covered.
std::optional<engine::Vec2> tap_point(const engine::SceneObject& object);
/// It answers the pointer, and a press can reach it.
bool tappable(const engine::SceneObject& object);
/// The same two on a stack made this frame (`engine::stack_up`), for one who asks about many objects.
std::optional<engine::Vec2> tap_point(const engine::SceneObject& object, const std::vector<engine::Stacked>& stack);
bool tappable(const engine::SceneObject& object, const std::vector<engine::Stacked>& stack);

/// The text that the object shows, or else the first below it, without tags.
std::optional<std::string> shown_text(const engine::SceneObject& object);

} // namespace driver
