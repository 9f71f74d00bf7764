#include "framework/scene_helpers.hpp"

#include "engine/animation/ease.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

namespace game {

using namespace engine;

namespace {

class DontDestroy : public Behaviour {
    void on_create() override { object().keep_across_scenes(); }
};

/// Asks for the best picture, which is the only one that the renderer has.
class CameraQualitySize : public Behaviour {};
class post : public Behaviour {};

REGISTER_BEHAVIOUR(AutoDeleteMyself);
REGISTER_BEHAVIOUR(CameraQualitySize);
REGISTER_BEHAVIOUR(CommandMethod);
REGISTER_BEHAVIOUR(DelayDeleteMyself);
REGISTER_BEHAVIOUR(DontDestroy);
REGISTER_BEHAVIOUR(EventTriggerListener);
REGISTER_BEHAVIOUR(post);
REGISTER_BEHAVIOUR(UIGradient);

} // namespace

EventTriggerListener& EventTriggerListener::Get(SceneObject& go) {
    auto* listener = go.get<EventTriggerListener>();
    return listener ? *listener : go.add<EventTriggerListener>();
}

// A copy, so that a callback may replace the handler that is running it.
void EventTriggerListener::run(VoidDelegate callback) const { // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback(object());
}

void UIGradient::configure(const Attributes& attributes) {
    GradientType = attributes.choice<Type>("gradient-type", {"vertical", "horizontal"});
    Offset = attributes.number("gradient-offset");
    gradient = attributes.colours("gradient");
}

void UIGradient::modify(std::vector<Vertex>& vertexList) const {
    if (vertexList.empty() || gradient.empty())
        return;
    const auto along = [this](const Vertex& vertex) { return vertex.position[GradientType == Type::Vertical]; };
    const auto [lowest, highest] = std::ranges::minmax(vertexList, {}, along);
    const float span = along(highest) - along(lowest);
    for (Vertex& vertex : vertexList) {
        const float t = std::clamp((span > 0 ? (along(vertex) - along(lowest)) / span : 0) - Offset, 0.f, 1.f);
        const float place = t * static_cast<float>(gradient.size() - 1);
        const auto key = static_cast<std::size_t>(place);
        vertex.colour =
            mix(gradient[key], gradient[std::min(key + 1, gradient.size() - 1)], place - static_cast<float>(key));
    }
}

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
