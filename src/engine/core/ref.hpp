#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// The base of whatever a `Ref` may point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { expire(); }

    const std::shared_ptr<bool>& life() const { return alive_; }

protected:
    /// Empties every `Ref` to this, ahead of its destruction.
    void expire() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void fail_empty_ref(const std::type_info& pointer_type);

/// A handle that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->life() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Other>
    requires std::is_convertible_v<Other*, T*> Ref(const Ref<Other>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get())
            fail_empty_ref(typeid(T*));
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace engine
