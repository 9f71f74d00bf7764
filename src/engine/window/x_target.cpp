/*
 * Reaches through SDL to the X11 handles and events beneath it.
 */
#include "engine/window/x_target.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

std::optional<XTarget> x_target(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version before it fills in the rest, and refuses a structure without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return XTarget{info.info.x11.display, info.info.x11.window};
}

const XEvent* x_event(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return nullptr;
    // Points into SDL's own message, so read it while handling the event.
    return &event.syswm.msg->msg.x11.event;
}

} // namespace engine
