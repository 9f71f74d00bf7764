#include "framework/event_trigger_listener.hpp"

#include "engine/scene/world.hpp"

namespace game {

REGISTER_BEHAVIOUR(EventTriggerListener);

EventTriggerListener& EventTriggerListener::Get(engine::SceneObject& go) {
    auto* listener = go.get<EventTriggerListener>();
    return listener ? *listener : go.add<EventTriggerListener>();
}

// A copy, so that a callback may replace the handler that is running it.
void EventTriggerListener::run(VoidDelegate callback) const { // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback(object());
}

} // namespace game
