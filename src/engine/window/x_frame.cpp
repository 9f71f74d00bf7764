#include "engine/window/x_frame.hpp"

#include "engine/window/loaded_library.hpp"
#include "engine/window/x_target.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <span>

namespace engine {

namespace {

using XWindow = ::Window;

/// The window's ancestor just below the root window, or the window itself where its parent is the root.
std::optional<XWindow> top_level(Display* display, XWindow window) {
    auto* const query_tree = loaded_function<decltype(XQueryTree)>(xlib, "XQueryTree");
    auto* const release = loaded_function<decltype(XFree)>(xlib, "XFree");
    if (!query_tree || !release)
        return std::nullopt;
    for (;;) {
        XWindow root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!query_tree(display, window, &root, &parent, &children, &count))
            return std::nullopt;
        if (children)
            release(children);
        if (parent == root)
            return window;
        window = parent;
    }
}

/// Whether the window is mapped. A window manager that puts windows in frames maps a window only once it is in one.
bool mapped(Display* display, XWindow window) {
    auto* const attributes_of = loaded_function<decltype(XGetWindowAttributes)>(xlib, "XGetWindowAttributes");
    XWindowAttributes attributes{};
    return attributes_of && attributes_of(display, window, &attributes) && attributes.map_state != IsUnmapped;
}

/// Where a window's top left lies in its parent, its size, its border included, and the width of that border.
struct Outline {
    Pixels corner;
    Pixels size;
    int border;
};

std::optional<Outline> outline(Display* display, XWindow window) {
    auto* const geometry = loaded_function<decltype(XGetGeometry)>(xlib, "XGetGeometry");
    XWindow root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!geometry || !geometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return Outline{Pixels(x, y), Pixels(width, height) + Pixels(2 * border), static_cast<int>(border)};
}

/// The edges of `frame` round `window`, which lies within it, their borders counted as the frame's.
std::optional<FrameEdges> edges(Display* display, XWindow frame, XWindow window) {
    auto* const translate = loaded_function<decltype(XTranslateCoordinates)>(xlib, "XTranslateCoordinates");
    const std::optional<Outline> outer = outline(display, frame), inner = outline(display, window);
    XWindow child = 0;
    Pixels offset; // of the window's inside from the frame's inside
    if (!translate || !outer || !inner || !translate(display, window, frame, 0, 0, &offset.x, &offset.y, &child))
        return std::nullopt;
    FrameEdges edges;
    edges.top_left = offset + Pixels(outer->border);
    edges.bottom_right = outer->size - edges.top_left - (inner->size - Pixels(2 * inner->border));
    edges.corner = outer->corner;
    return edges;
}

/// Whether the root window's list of what the window manager supports holds `name`.
bool supported(Display* display, const char* name) {
    auto* const atom_of = loaded_function<decltype(XInternAtom)>(xlib, "XInternAtom");
    auto* const root_of = loaded_function<decltype(XDefaultRootWindow)>(xlib, "XDefaultRootWindow");
    auto* const property = loaded_function<decltype(XGetWindowProperty)>(xlib, "XGetWindowProperty");
    auto* const release = loaded_function<decltype(XFree)>(xlib, "XFree");
    if (!atom_of || !root_of || !property || !release)
        return false;
    const Atom list = atom_of(display, "_NET_SUPPORTED", True), wanted = atom_of(display, name, True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    constexpr long most = 1 << 16; // far more than any window manager lists
    if (list == None || wanted == None ||
        property(display, root_of(display), list, 0, most, False, XA_ATOM, &type, &format, &count, &left, &data) !=
            Success)
        return false;
    const std::span atoms(reinterpret_cast<const Atom*>(data), format == 32 && data ? count : 0);
    const bool found = std::ranges::find(atoms, wanted) != atoms.end();
    if (data)
        release(data);
    return found;
}

} // namespace

bool window_manager_tells_frames(SDL_Window* window) {
    const std::optional<XTarget> target = x_target(window);
    return !target || supported(target->display, "_NET_FRAME_EXTENTS");
}

std::optional<FrameEdges> frame_in_window_tree(SDL_Window* window) {
    const std::optional<XTarget> target = x_target(window);
    if (!target)
        return std::nullopt;
    const std::optional<XWindow> frame = top_level(target->display, target->window);
    if (!frame)
        return std::nullopt;
    if (*frame != target->window)
        return edges(target->display, *frame, target->window);
    if (mapped(target->display, target->window))
        return FrameEdges{};
    return std::nullopt;
}

} // namespace engine
