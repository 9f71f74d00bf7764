#include "engine/core/log.hpp"

#include <array>
#include <cstdio>
#include <vector>

namespace engine::log {

namespace {

constexpr std::array level_names{"info", "warning", "warning", "error"};
Level threshold = Level::Warning;
std::vector<Listener*> listeners;

} // namespace

void set_threshold(Level least_shown) {
    threshold = least_shown;
}

void write(Level level, std::string_view message) {
    for (Listener* listener : listeners)
        listener->hear_(level, message);
    if (level >= threshold)
        std::fprintf(stderr, "%s: %.*s\n", level_names[static_cast<std::size_t>(level)],
                     static_cast<int>(message.size()), message.data());
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
    listeners.push_back(this);
}

Listener::~Listener() {
    std::erase(listeners, this);
}

} // namespace engine::log
