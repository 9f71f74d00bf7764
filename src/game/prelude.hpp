#pragma once

#include "engine/engine.hpp"

/// The engine's everyday names, as game code writes them.
namespace game {

namespace log = engine::log;
namespace tween = engine::tween;
namespace ui = engine::ui;

using engine::Action;
using engine::Behaviour;
using engine::Colour;
using engine::dice;
using engine::Ease;
using engine::Field;
using engine::FieldList;
using engine::guarded;
using engine::instantiate;
using engine::Need;
using engine::next_frame;
using engine::real_seconds;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::seconds;
using engine::until;
using engine::Vec2;
using engine::Vec3;
using engine::world;

} // namespace game
