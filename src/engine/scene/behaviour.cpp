/*
 * Finds behaviour classes by name and moves each behaviour through its life. refresh_running
 * compares enabled_ and the object's visibility with created_ and running_ and calls the hooks
 * that are due; routines and delayed calls go to the world's scheduler.
 */
#include "engine/scene/behaviour.hpp"

#include "engine/core/type_name.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

#include <map>

namespace engine {

namespace {

std::map<std::string, BehaviourClass, std::less<>>& behaviour_classes() {
    // Made on first use, since registrations run while other source files' statics are
    // initialised, in no fixed order.
    static std::map<std::string, BehaviourClass, std::less<>> classes;
    return classes;
}

} // namespace

bool register_behaviour(std::string tag, const std::type_info& type, BehaviourClass behaviour_class) {
    behaviour_classes()[type_name(type)] = behaviour_class;
    if (!tag.empty())
        behaviour_classes()[std::move(tag)] = behaviour_class;
    return true;
}

const BehaviourClass* find_behaviour_class(std::string_view name) {
    const auto found = behaviour_classes().find(name);
    return found == behaviour_classes().end() ? nullptr : &found->second;
}

void Behaviour::set_enabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is noted.
    if (created_)
        refresh_running();
}

void Behaviour::refresh_running() {
    if (object_->shown() && !created_) {
        // Set before the hook, so that a set_enabled inside on_create does not create it twice.
        created_ = true;
        world().beating_.emplace_back(this);
        world().unstarted_.emplace_back(this);
        log::contain([this] { on_create(); });
    }
    // Read after on_create, so a behaviour that disables itself there gets no on_enable.
    const bool due = enabled_ && object_->shown();
    if (std::exchange(running_, due) != due)
        log::contain([&] { due ? on_enable() : on_disable(); });
}

RoutineHandle Behaviour::start(Routine routine) {
    return world().scheduler().start(*this, std::move(routine));
}

void Behaviour::stop_routines() {
    ++routine_epoch_;
}

void Behaviour::schedule(std::string name, double delay, Action call) {
    world().scheduler().call_later(*this, std::move(name), delay, std::move(call));
}

void Behaviour::cancel_calls(std::string_view name) {
    world().scheduler().cancel_calls(*this, name);
}

bool Behaviour::call_pending(std::string_view name) const {
    return world().scheduler().call_pending(*this, name);
}

} // namespace engine
