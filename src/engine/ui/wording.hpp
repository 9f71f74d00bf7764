#pragma once

#include "engine/core/services.hpp"
#include "engine/core/signal.hpp"

#include <string>

namespace engine::ui {

/// How the game words things in the current language. The game fills it in, and emits `on_change` after a switch.
struct Wording {
    std::function<std::string(const std::string& id)> text = [](const std::string& id) { return id; };
    /// The sprite path of a worded picture.
    std::function<std::string(const std::string& name)> lettering = [](const std::string& name) { return name; };
    bool traditional = false;
    Signal<> on_change;
};

inline Wording& wording() {
    return service<Wording>();
}

} // namespace engine::ui
