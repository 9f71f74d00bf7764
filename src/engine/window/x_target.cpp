#include "engine/window/x_target.hpp"

#include <SDL_syswm.h>

namespace engine {

std::optional<XTarget> x_target(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return XTarget{info.info.x11.display, info.info.x11.window};
}

} // namespace engine
