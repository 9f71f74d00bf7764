#pragma once

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// Wraps a lambda, or a member function of `owner`, so that it does nothing once `owner` is destroyed.
template <class Owner, class Callback>
auto guarded(Owner* owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>)
        return guarded(owner, [owner, callback](auto&&... arguments) {
            (owner->*callback)(std::forward<decltype(arguments)>(arguments)...);
        });
    else
        return [alive = owner->life(), callback = std::move(callback)](auto&&... arguments) {
            if (*alive)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
}

/// An event with any number of listeners, each of which goes when its owner does.
template <class... Arguments>
class Signal {
public:
    /// Adds a listener: `button->on_click(this, &Screen::Close)`, or a lambda.
    template <class Owner, class Callback>
    void operator()(Owner* owner, Callback callback) {
        if (listeners_.size() == listeners_.capacity())
            std::erase_if(listeners_, [](const Listener& listener) { return !*listener.alive; });
        listeners_.push_back({owner->life(), guarded(owner, std::move(callback))});
    }

    void clear() { listeners_.clear(); }
    bool heard() const {
        return std::ranges::any_of(listeners_, [](const Listener& listener) { return *listener.alive; });
    }

    void emit(Arguments... arguments) const {
        if (holds_ > 0) {
            missed_ = true;
            return;
        }
        for (const Listener& listener : std::vector(listeners_))
            log::contain([&] { listener.call(arguments...); });
    }

    /// While it lives, the listeners hear nothing; when it goes, they hear once of all that was emitted meanwhile.
    class Hold {
    public:
        explicit Hold(const Signal& signal) : signal_(signal) { ++signal_.holds_; }
        ~Hold() {
            if (--signal_.holds_ == 0 && std::exchange(signal_.missed_, false))
                signal_.emit();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        const Signal& signal_;
    };
    [[nodiscard]] Hold held() const requires(sizeof...(Arguments) == 0) { return Hold(*this); }

private:
    struct Listener {
        std::shared_ptr<bool> alive;
        std::function<void(Arguments...)> call;
    };
    std::vector<Listener> listeners_;
    mutable int holds_ = 0;
    mutable bool missed_ = false;
};

} // namespace engine
