#pragma once

#include <X11/Xlib.h>

#include <optional>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// An X11 window as SDL has it: the connection to its display, and the window's id there.
struct XTarget {
    Display* display;
    XID window;
};

/// Nothing where the window is not an X11 window.
std::optional<XTarget> x_target(SDL_Window* window);

/// The window system's own event that SDL passed on; nothing where the event is not one of X11's.
const XEvent* x_event(const SDL_Event& event);

} // namespace engine
