#include "framework/screen_shape.hpp"

#include "engine/scene/world.hpp"

namespace game {

using namespace engine;

namespace {

/// Asks for the best picture, which is the only one that the renderer has.
class CameraQualitySize : public Behaviour {};
class post : public Behaviour {};

REGISTER_BEHAVIOUR(CameraQualitySize);
REGISTER_BEHAVIOUR(CommandMethod);
REGISTER_BEHAVIOUR(post);

} // namespace

int CommandMethod::GetIphoneDevice() {
    if (_iphoneDevice < 0) {
        const double ratio = world().screen().y / world().screen().x;
        log::info("desktop 长宽比例：{}", ratio);
        _iphoneDevice = ratio >= 1.8 ? 1 : ratio >= 1.3 && ratio < 1.4 ? 2 : 0;
    }
    return _iphoneDevice;
}

bool CommandMethod::OutsideScreen(Vec3 position) {
    switch (GetIphoneDevice()) {
    case 1: return std::abs(position.x) >= 2.9f || position.y > 5.4f || position.y < -5.9f;
    case 2: return !Rect{{-3.8f, -5.3f}, {3.6f, 4.4f}}.contains(position);
    default: return !Rect{{-3.2f, -5.2f}, {3.2f, 5.4f}}.contains(position);
    }
}

} // namespace game
