/*
 * Follows the X11 root window, which stands for the whole screen. The constructor asks the server
 * for the root's events, changed_by picks out those that matter, and x_screen_size then asks the
 * server for the size afresh.
 */
#include "engine/window/x_screen.hpp"

#include "engine/window/loaded_library.hpp"
#include "engine/window/x_target.hpp"

namespace engine {

namespace {

std::optional<::Window> root_of(const XTarget& target) {
    auto* const root = loaded_function<decltype(XDefaultRootWindow)>(xlib, "XDefaultRootWindow");
    if (!root)
        return std::nullopt;
    return root(target.display);
}

} // namespace

ScreenWatch::ScreenWatch(SDL_Window* window) {
    const std::optional<XTarget> target = x_target(window);
    auto* const attributes_of = loaded_function<decltype(XGetWindowAttributes)>(xlib, "XGetWindowAttributes");
    auto* const select = loaded_function<decltype(XSelectInput)>(xlib, "XSelectInput");
    auto* const atom_of = loaded_function<decltype(XInternAtom)>(xlib, "XInternAtom");
    const std::optional<::Window> root = target ? root_of(*target) : std::nullopt;
    XWindowAttributes attributes{};
    // Leaving here keeps root_ at 0, by which changed_by knows that nothing is watched and answers
    // false.
    if (!root || !attributes_of || !select || !atom_of || !attributes_of(target->display, *root, &attributes))
        return;
    // What SDL asked of the root window is kept: a client has one choice of events a window.
    select(target->display, *root, attributes.your_event_mask | StructureNotifyMask | PropertyChangeMask);
    root_ = *root;
    // False has the atom made where no program has named it yet, so a window manager that starts
    // later is still recognised.
    work_area_ = atom_of(target->display, "_NET_WORKAREA", False);
}

bool ScreenWatch::changed_by(const SDL_Event& event) const {
    const XEvent* const told = x_event(event);
    if (root_ == 0 || !told)
        return false;
    // The root carries many other properties, so the atom is compared too: a change of
    // _NET_ACTIVE_WINDOW, for one, is not a change of the work area.
    return (told->type == ConfigureNotify && told->xconfigure.window == root_) ||
           (told->type == PropertyNotify && told->xproperty.window == root_ && told->xproperty.atom == work_area_);
}

std::optional<Pixels> x_screen_size(SDL_Window* window) {
    const std::optional<XTarget> target = x_target(window);
    auto* const geometry = loaded_function<decltype(XGetGeometry)>(xlib, "XGetGeometry");
    const std::optional<::Window> root = target ? root_of(*target) : std::nullopt;
    ::Window parent = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!root || !geometry || !geometry(target->display, *root, &parent, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return Pixels(width, height);
}

} // namespace engine
