#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Owns everything of which one run of the game has exactly one, so that a process can run the game again from
/// nothing. The newest `Services` is the current one; its members are destroyed in reverse order of creation.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& current();

    /// Makes the `T` of this run, as an `Actual` when `T` is an interface.
    template <class T, class Actual = T, class... Arguments>
    Actual& add(Arguments&&... arguments) {
        auto made = std::make_shared<Actual>(std::forward<Arguments>(arguments)...);
        store(slot<T>(), std::shared_ptr<T>(made));
        return *made;
    }

    template <class T>
    T* find() const {
        return slot<T>() < slots_.size() ? static_cast<T*>(slots_[slot<T>()]) : nullptr;
    }

    [[noreturn]] static void fail_missing(const std::type_info& type);

private:
    template <class T>
    static std::size_t slot() {
        static const std::size_t index = slot_of(typeid(T));
        return index;
    }
    static std::size_t slot_of(const std::type_info& type);
    void store(std::size_t slot, std::shared_ptr<void> service);

    Services* previous_;
    std::vector<void*> slots_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned_;
};

/// The `T` of this run. One that needs no arguments is made on first use.
template <class T>
T& service() {
    Services& services = Services::current();
    if (T* found = services.find<T>())
        return *found;
    if constexpr (std::is_default_constructible_v<T>)
        return services.add<T>();
    else
        Services::fail_missing(typeid(T));
}

} // namespace engine
