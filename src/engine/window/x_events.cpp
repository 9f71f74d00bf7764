#include "engine/window/x_events.hpp"

#include "engine/window/loaded_library.hpp"
#include "engine/window/x_target.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

void pass_on_window_system_events() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool destroyed_by(const SDL_Event& event, SDL_Window* window) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x_event = event.syswm.msg->msg.x11.event;
    if (x_event.type != DestroyNotify)
        return false;
    const std::optional<XTarget> target = x_target(window);
    return target && x_event.xdestroywindow.window == target->window;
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
    put_back(target->display, &hidden);
}

} // namespace engine
