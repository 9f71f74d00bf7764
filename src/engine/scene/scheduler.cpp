/*
 * Runs coroutine routines and delayed calls on behalf of behaviours. start() runs a routine at
 * once up to its first wait, which parks itself in the routine's state; from the next frame on,
 * resume_routines() asks that wait whether it is over. Delayed calls sit in a list sorted by due
 * time. step() makes the due calls first and then resumes routines, so a routine sees what those
 * calls did in the same frame.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/scene/world.hpp"

#include <algorithm>

namespace engine {

namespace {

/// Lets a wait of a whole number of frames end on its frame in spite of rounding.
constexpr double time_slack = 1e-6;

double clock_now(bool real) {
    return real ? world().real_time() : world().time();
}

} // namespace

// The end is fixed here on the chosen clock; a real-time wait is not stretched by the time scale.
TimeWait::TimeWait(double duration, bool real) : real_(real), due_(clock_now(real) + duration) {}

bool TimeWait::over() const {
    return clock_now(real_) + time_slack >= due_;
}

// The waiting coroutine may be nested several deep below the root, so its own handle is kept for
// resuming. The wait is held by address and must live until it has been asked.
void Wait::park(RoutineState& routine, std::coroutine_handle<> waiting) const {
    routine.innermost = waiting;
    routine.wait = this;
    routine.parked_frame = world().frame();
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && Scheduler::alive(*state);
}

void RoutineHandle::stop() const {
    if (const auto state = state_.lock())
        state->stopped = true;
}

bool Scheduler::alive(const RoutineState& routine) {
    // A routine ends when it is stopped, when its owner is gone, or when the owner's epoch has
    // moved on from the value copied at the start.
    return !routine.stopped && routine.owner && routine.owner->routine_epoch_ == routine.epoch;
}

RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
    // Read before the routine is moved into the state below.
    const auto frame = routine.frame_;
    const auto state =
        std::make_shared<RoutineState>(RoutineState{&owner, owner.routine_epoch_, std::move(routine), frame});
    frame.promise().routine = state.get();
    // Stored before it first runs, as it may start further routines. The shared state keeps its
    // address when the vector grows.
    routines_.push_back(state);
    resume(*state);
    return RoutineHandle(state);
}

void Scheduler::resume(RoutineState& routine) {
    routine.wait = nullptr;
    routine.innermost.resume();
    // Checks the root, not the innermost coroutine: the end of a nested one does not end the
    // routine.
    if (routine.root.frame_.done()) {
        routine.stopped = true;
        log::contain([&] { routine.root.frame_.promise().rethrow(); });
    }
}

void Scheduler::resume_routines() {
    const std::uint64_t frame = world().frame();
    // Goes by index because a resumed routine may start others and so reallocate the vector. Those
    // have parked in this frame and are passed over.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& routine = *routines_[i];
        if (!alive(routine) || routine.parked_frame == frame)
            continue;
        // A condition that throws ends its routine, as a throw in the routine itself would.
        bool over = false;
        routine.stopped = true;
        log::contain([&] {
            over = routine.wait->over();
            // Not reached when over() throws, so the routine stays stopped and is dropped below.
            routine.stopped = false;
        });
        if (over)
            resume(routine);
    }
    std::erase_if(routines_, [](const auto& routine) { return !alive(*routine); });
}

void Scheduler::call_later(Behaviour& owner, std::string name, double delay, Action call) {
    const double due = world().time() + delay;
    // Looks for a strictly later call, so calls due at the same time keep the order in which they
    // were asked for.
    const auto later = std::ranges::find_if(calls_, [&](const DelayedCall& other) { return other.due > due; });
    calls_.insert(later, {&owner, std::move(name), due, world().frame(), std::move(call)});
}

void Scheduler::cancel_calls(const Behaviour& owner, std::string_view name) {
    // An empty name cancels all calls of this owner.
    calls_.remove_if(
        [&](const DelayedCall& call) { return call.owner == &owner && (name.empty() || call.name == name); });
}

bool Scheduler::call_pending(const Behaviour& owner, std::string_view name) const {
    return std::ranges::any_of(calls_,
                               [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::make_due_calls() {
    const World& now = world();
    const auto is_due = [&](const DelayedCall& call) {
        // A call waits for the next frame even with no delay, so one that keeps asking for itself
        // cannot hold this loop for ever.
        return call.due <= now.time() + time_slack && call.frame != now.frame();
    };
    // Searched afresh each time: a call may cancel or add others.
    for (auto next = std::ranges::find_if(calls_, is_due); next != calls_.end();
         next = std::ranges::find_if(calls_, is_due)) {
        // Taken off the list before it runs: the call may then change the list freely, and no
        // longer counts as pending itself.
        const DelayedCall due = std::move(*next);
        calls_.erase(next);
        if (due.owner)
            log::contain(due.call);
    }
}

void Scheduler::step() {
    make_due_calls();
    resume_routines();
}

} // namespace engine
