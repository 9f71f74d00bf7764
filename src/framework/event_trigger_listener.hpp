#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/scene/input.hpp"

#include <functional>

namespace game {

/// Makes a plain image answer the pointer.
class EventTriggerListener : public engine::Behaviour, public engine::PointerHandler {
public:
    using VoidDelegate = std::function<void(engine::SceneObject&)>;
    VoidDelegate onClick, onPress, DesPress;

    /// The object's listener, which is added when it has none.
    static EventTriggerListener& Get(engine::SceneObject& go);

    void on_pointer_click(const engine::PointerEvent&) override { run(onClick); }
    void on_pointer_down(const engine::PointerEvent&) override { run(onPress); }
    void on_pointer_up(const engine::PointerEvent&) override { run(DesPress); }

private:
    void run(VoidDelegate callback) const;
};

} // namespace game
