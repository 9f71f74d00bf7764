#pragma once

#include "engine/scene/behaviour.hpp"

namespace FrameWork {

/// A part of the framework, which registers itself with the root when it is created.
class ComponentBase : public engine::Behaviour {
public:
    std::string Name() const;

protected:
    void on_create() override;
};

/// The object that outlives every scene, and the registry of its components.
class GameRoot : public engine::Behaviour {
public:
    static void SetComponent(ComponentBase& componentBase);
    /// The component of exactly that type. Throws when there is none.
    template <class T>
    static T& Component() {
        return static_cast<T&>(find(typeid(T)));
    }

private:
    void on_create() override { object().keep_across_scenes(); }
    static ComponentBase& find(const std::type_info& type);
};

/// Runs the routines and delayed calls that must outlive a screen.
class MonoComponent : public ComponentBase {
public:
    void StartDelayCall(float time, engine::Action callback) {
        call_later("StartDelayCall", time, std::move(callback));
    }
    engine::RoutineHandle StartMonoCoroutine(engine::Routine routine) { return start(std::move(routine)); }
};

} // namespace FrameWork
