/*
 * Keeps the running `Services` as a chain with the newest current. Each service is held twice: by
 * an owning entry in order of creation, and by a plain pointer in the slot of its type. Slot
 * numbers are shared by the whole process, the tables are not.
 */
#include "engine/core/services.hpp"

#include "engine/core/type_name.hpp"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {
Services* current_services = nullptr;
}

Services::Services() : previous_(std::exchange(current_services, this)) {}

Services::~Services() {
    // The slot is cleared only after the service is gone, so its destructor can still find it and
    // those made earlier. A service that a destructor creates is appended and destroyed by this
    // same loop.
    while (!owned_.empty()) {
        auto [slot, service] = std::move(owned_.back());
        owned_.pop_back();
        service.reset();
        slots_[slot] = nullptr;
    }
    current_services = previous_;
}

Services& Services::current() {
    if (!current_services)
        throw std::logic_error("no game is running");
    return *current_services;
}

void Services::fail_missing(const std::type_info& type) {
    throw std::logic_error("this run has no " + type_name(type));
}

std::size_t Services::slot_of(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::size_t> slots;
    // The size before insertion is the next free number; a known type keeps the one it has.
    return slots.try_emplace(type, slots.size()).first->second;
}

void Services::store(std::size_t slot, std::shared_ptr<void> service) {
    if (slots_.size() <= slot)
        slots_.resize(slot + 1);
    // Read before the move below empties `service`. It points to the `T`, not the `Actual`, which
    // is what `find` casts back to.
    slots_[slot] = service.get();
    owned_.emplace_back(slot, std::move(service));
}

} // namespace engine
