#pragma once

#include <memory>
#include <optional>

namespace engine {

/// A value that arrives later, on the main thread. Copies share it, and a routine can `co_await` it.
template <class T>
class Future {
public:
    Future() : value_(std::make_shared<std::optional<T>>()) {}

    void resolve(T value) const { *value_ = std::move(value); }
    bool ready() const { return value_->has_value(); }
    const T& value() const { return value_->value(); }

private:
    std::shared_ptr<std::optional<T>> value_;
};

} // namespace engine
