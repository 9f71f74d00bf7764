#pragma once

#include "engine/core/future.hpp"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

/// Step-wise routines: member functions that `co_await` time, conditions, futures and each other.
///
/// Give a routine its parameters by value, and never make a capturing lambda one. g++ 12 frees twice a temporary
/// lambda or braced aggregate that owns something and is written inside a `co_await` expression: name it first.
namespace engine {

class Wait;
struct RoutineState;

struct TaskPromiseBase {
    struct HandBack {
        std::coroutine_handle<> caller;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    HandBack final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void rethrow() const {
        if (failure)
            std::rethrow_exception(failure);
    }

    RoutineState* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T value) { result = std::move(value); }
    T take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() const {}
    void take() const {}
};

/// A routine that gives a `T`. It runs when it is awaited or handed to `Behaviour::start`.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Task() {
        if (frame_)
            frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Caller>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) {
        frame_.promise().routine = caller.promise().routine;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        frame_.promise().rethrow();
        return frame_.promise().take();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

/// Names a started routine, so that it can be stopped, also from inside itself.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool running() const;
    void stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

/// Something that a routine waits for. It is asked once a frame, from the next frame on.
class Wait {
public:
    virtual bool over() const = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        park(*waiting.promise().routine, waiting);
    }
    void await_resume() const {}

protected:
    ~Wait() = default;

private:
    void park(RoutineState& routine, std::coroutine_handle<> waiting) const;
};

class TimeWait final : public Wait {
public:
    TimeWait(double duration, bool real);
    bool over() const override;

private:
    bool real_;
    double due_;
};

/// Game time, which follows the time scale.
inline TimeWait seconds(double duration) {
    return {duration, false};
}
inline TimeWait real_seconds(double duration) {
    return {duration, true};
}
inline TimeWait next_frame() {
    return {0, true};
}

template <class Condition>
class ConditionWait final : public Wait {
public:
    explicit ConditionWait(Condition condition) : condition_(condition) {}
    bool over() const override { return condition_(); }
    bool await_ready() const { return over(); }

private:
    Condition condition_;
};

/// Waits while the condition is false. A lambda that owns something has to be a named local.
template <class Condition>
ConditionWait<Condition> until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_copyable_v<Condition>);
    return ConditionWait<Condition>(condition);
}

template <class T>
class FutureWait final : public Wait {
public:
    explicit FutureWait(Future<T> future) : future_(std::move(future)) {}
    bool over() const override { return future_.ready(); }
    bool await_ready() const { return over(); }
    T await_resume() const { return future_.value(); }

private:
    Future<T> future_;
};

template <class T>
FutureWait<T> operator co_await(const Future<T>& future) {
    return FutureWait<T>(future);
}

} // namespace engine
