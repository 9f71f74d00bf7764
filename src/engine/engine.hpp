#pragma once

/// What nearly every behaviour uses: objects, fields, routines, tweens, the log, and the plain widgets.
#include "engine/animation/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/field.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
