#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene_object.hpp"

#include <cstdint>

namespace engine {

class Attributes;
class FieldBase;

/// A script or a graphic on a scene object. The engine calls the `on_` functions; what they throw is logged.
class Behaviour : public Tracked {
public:
    SceneObject& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool running() const { return running_; }

    /// Runs a routine up to its first wait. It stops when the object is switched off or destroyed.
    RoutineHandle start(Routine routine);
    void stop_routines();

    /// Calls a lambda or a member function after some game time, also while the object is switched off.
    template <class Callback>
    void call_later(const std::string& name, double delay, Callback callback) {
        schedule(name, delay, std::move(callback));
    }
    template <class Self, class Result>
    void call_later(const std::string& name, double delay, Result (Self::*member)()) {
        schedule(name, delay, [this, member] { (static_cast<Self*>(this)->*member)(); });
    }
    /// Cancels the delayed calls of that name, or all of them.
    void cancel_calls(std::string_view name = {});
    bool call_pending(std::string_view name) const;

    const std::vector<FieldBase*>& fields() const { return fields_; }
    /// Reads its settings from the template, before the children exist.
    virtual void configure(const Attributes&) {}

protected:
    /// Once, when the object is first shown. Fields are bound.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, before its first frame.
    virtual void on_start() {}
    virtual void on_disable() {}
    /// Only after an `on_create`, and not when the game quits.
    virtual void on_destroy() {}
    /// The app goes to the background (also just before it quits) or comes back.
    virtual void on_pause(bool /*paused*/) {}

private:
    friend class FieldBase;
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    // These run in this order every frame. One that is not overridden strikes itself off the frame's list.
    enum Beat : std::uint8_t { PhysicsStep = 1, Simulate = 2, Frame = 4, Animate = 8, LateFrame = 16 };
    virtual void on_physics_step() { beats_ &= ~PhysicsStep; }
    /// For the solver: after every `on_physics_step` of that step.
    virtual void on_simulate() { beats_ &= ~Simulate; }
    virtual void on_frame() { beats_ &= ~Frame; }
    /// For clips and particles: after the routines, delayed calls and tweens.
    virtual void on_animate() { beats_ &= ~Animate; }
    virtual void on_late_frame() { beats_ &= ~LateFrame; }

    void schedule(std::string name, double delay, Action call);
    void refresh_running();

    SceneObject* object_ = nullptr;
    std::vector<FieldBase*> fields_;
    unsigned routine_epoch_ = 0; ///< routines started under an earlier one are stopped
    std::uint8_t beats_ = PhysicsStep | Simulate | Frame | Animate | LateFrame;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
};

/// What the engine knows of a behaviour class that templates may name.
struct BehaviourClass {
    std::unique_ptr<Behaviour> (*make)();
    bool (*found_on)(const SceneObject&);
};

/// A later registration of a tag replaces an earlier one.
bool register_behaviour(std::string tag, const std::type_info& type, BehaviourClass behaviour_class);
const BehaviourClass* find_behaviour_class(std::string_view name);

template <class T>
bool register_behaviour(std::string tag) {
    return register_behaviour(std::move(tag), typeid(T),
                              {[]() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); },
                               [](const SceneObject& object) { return object.get<T>() != nullptr; }});
}

} // namespace engine

/// In a behaviour's source file: lets templates name the class in a `behaviour` attribute.
#define REGISTER_BEHAVIOUR(Class) REGISTER_TAG(Class, "")
/// The same, and makes it a tag of the template format.
#define REGISTER_TAG(Class, tag)                                                                                       \
    [[maybe_unused]] static const bool Class##_registered = ::engine::register_behaviour<Class>(tag)
