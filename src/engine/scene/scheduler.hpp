#pragma once

#include "engine/scene/behaviour.hpp"

#include <list>

namespace engine {

/// A started routine, with the chain of routines that it is awaiting.
struct RoutineState {
    Ref<Behaviour> owner;
    unsigned epoch = 0;
    Routine root;
    std::coroutine_handle<> innermost;
    const Wait* wait = nullptr;
    std::uint64_t parked_frame = 0;
    bool stopped = false;
};

/// Runs the routines and delayed calls of all behaviours.
class Scheduler {
public:
    RoutineHandle start(Behaviour& owner, Routine routine);
    void call_later(Behaviour& owner, std::string name, double delay, Action call);
    void cancel_calls(const Behaviour& owner, std::string_view name);
    bool call_pending(const Behaviour& owner, std::string_view name) const;

    void step();
    static bool alive(const RoutineState& routine);

private:
    struct DelayedCall {
        Ref<Behaviour> owner;
        std::string name;
        double due = 0;
        std::uint64_t frame = 0; ///< in which it was asked for
        Action call;
    };

    static void resume(RoutineState& routine);
    void make_due_calls();
    void resume_routines();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::list<DelayedCall> calls_; ///< soonest first
};

} // namespace engine
