/*
 * Posts a host message to the world as a callback, which offers it to the listeners among the
 * behaviours until one accepts it, and logs a warning if none does.
 */
#include "engine/host/host.hpp"

#include "engine/scene/world.hpp"

namespace engine {

void send_from_host(std::string method, std::string argument) {
    world().post([method = std::move(method), argument = std::move(argument)] {
        // Gathered first, so that no listener runs, and perhaps changes the objects, during the
        // visit.
        std::vector<HostListener*> listeners;
        world().root().visit([&](const SceneObject& object) {
            for (const auto& behaviour : object.behaviours())
                if (auto* listener = dynamic_cast<HostListener*>(behaviour.get()))
                    listeners.push_back(listener);
            return object.shown();
        });
        for (HostListener* listener : listeners)
            if (listener->on_host_message(method, argument))
                return;
        log::warning("nothing takes the host's message '{}'", method);
    });
}

} // namespace engine
