/*
 * Carries news of a window's end both ways between X11 and SDL: raw X events are let through SDL
 * and searched for the window's DestroyNotify, and a made-up UnmapNotify is queued for SDL to
 * find.
 */
#include "engine/window/x_events.hpp"

#include "engine/window/loaded_library.hpp"
#include "engine/window/x_target.hpp"

#include <SDL.h>

namespace engine {

void pass_on_window_system_events() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool destroyed_by(const SDL_Event& event, SDL_Window* window) {
    const XEvent* const told = x_event(event);
    if (!told || told->type != DestroyNotify)
        return false;
    const std::optional<XTarget> target = x_target(window);
    return target && told->xdestroywindow.window == target->window;
}

void tell_of_hiding(SDL_Window* window) {
    const std::optional<XTarget> target = x_target(window);
    auto* const put_back = loaded_function<decltype(XPutBackEvent)>(xlib, "XPutBackEvent");
    if (!target || !put_back)
        return;
    XEvent hidden{};
    hidden.xunmap.type = UnmapNotify;
    hidden.xunmap.display = target->display;
    hidden.xunmap.event = target->window;
    hidden.xunmap.window = target->window;
    // Xlib puts this at the head of its queue, ahead of events already waiting there.
    put_back(target->display, &hidden);
}

} // namespace engine
