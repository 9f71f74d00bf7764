#pragma once

#include "engine/core/math.hpp"
#include "framework/singletons.hpp"

namespace game {

/// Tells three shapes of an upright screen apart.
class CommandMethod : public Singleton_<CommandMethod> {
public:
    int GetIphoneDevice();
    bool OutsideScreen(engine::Vec3 position);

private:
    int _iphoneDevice = -1;
};

} // namespace game
