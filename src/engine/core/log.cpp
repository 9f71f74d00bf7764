/*
 * Passes each line to the registered listeners first and then, if its level reaches the threshold,
 * prints it to standard error. One lock covers the list and the printing, so lines from several
 * threads do not mix.
 */
#include "engine/core/log.hpp"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine::log {

namespace {

// Indexed by `Level`, so the order must follow the enum; `Missing` prints as a warning too.
constexpr std::array level_names{"info", "warning", "warning", "error"};

// Threads write, and listeners come and go on others. A listener may write in turn.
std::recursive_mutex guard;
// Atomic because `set_threshold` changes it without taking the lock.
std::atomic<Level> threshold = Level::Warning;
std::vector<Listener*> listeners;

} // namespace

void set_threshold(Level least_shown) {
    threshold = least_shown;
}

void write(Level level, std::string_view message) {
    const std::scoped_lock lock(guard);
    for (Listener* listener : listeners)
        listener->hear_(level, message);
    if (level >= threshold)
        std::fprintf(stderr, "%s: %.*s\n", level_names[static_cast<std::size_t>(level)],
                     static_cast<int>(message.size()), message.data());
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::scoped_lock lock(guard);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(guard);
    std::erase(listeners, this);
}

} // namespace engine::log
