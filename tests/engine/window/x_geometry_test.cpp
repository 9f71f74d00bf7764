#include "engine/window/loaded_library.hpp"
#include "support/x_server.hpp"

#include <gmock/gmock.h>

// After the test's own headers, whose names Xlib's macros would take.
#include <X11/Xlib.h>

namespace {

using engine::loaded_function;
using engine::xlib;

struct Told {
    Status status = 0;
    Window root = 7;
    int x = 7, y = 7;
    unsigned width = 7, height = 7, border = 7, depth = 7;

    auto answer() const { return std::make_tuple(root, x, y, width, height, border, depth); }
};

/// Asks as the graphics driver does, which takes the call from the process' scope.
Told ask_geometry(Display* display, Drawable drawable) {
    auto* const ask = reinterpret_cast<decltype(XGetGeometry)*>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
    Told told;
    told.status =
        ask(display, drawable, &told.root, &told.x, &told.y, &told.width, &told.height, &told.border, &told.depth);
    return told;
}

int ignore_error(Display*, XErrorEvent*) {
    return 0;
}

// The driver reads the answer even where the server refuses one, as for a window that another program has destroyed,
// and makes its buffers of that size: the answer is the last one told, or a pixel where none was.
TEST(XGeometry, AnswersAsLastToldForAWindowThatHasGone) {
    const test::XServer server;
    auto* const open = loaded_function<decltype(XOpenDisplay)>(xlib, "XOpenDisplay");
    auto* const create = loaded_function<decltype(XCreateSimpleWindow)>(xlib, "XCreateSimpleWindow");
    auto* const destroy = loaded_function<decltype(XDestroyWindow)>(xlib, "XDestroyWindow");
    auto* const sync = loaded_function<decltype(XSync)>(xlib, "XSync");
    auto* const set_handler = loaded_function<decltype(XSetErrorHandler)>(xlib, "XSetErrorHandler");
    auto* const close = loaded_function<decltype(XCloseDisplay)>(xlib, "XCloseDisplay");
    ASSERT_TRUE(open && create && destroy && sync && set_handler && close) << "Xlib is not loaded";
    Display* const display = open(server.display().c_str());
    ASSERT_NE(display, nullptr);
    const auto handler = set_handler(ignore_error);
    const Window root = DefaultRootWindow(display);
    const Window asked = create(display, root, 5, 6, 200, 100, 0, 0, 0);
    const Window never_asked = create(display, root, 0, 0, 300, 300, 0, 0, 0);

    const Told before = ask_geometry(display, asked);
    EXPECT_NE(before.status, 0);
    EXPECT_EQ(before.width, 200u);
    EXPECT_EQ(before.height, 100u);
    destroy(display, asked);
    destroy(display, never_asked);
    sync(display, False);

    const Told gone = ask_geometry(display, asked);
    EXPECT_EQ(gone.status, 0);
    EXPECT_EQ(gone.answer(), before.answer());
    const Told unknown = ask_geometry(display, never_asked);
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.answer(), std::make_tuple(Window(None), 0, 0, 1u, 1u, 0u, 0u));

    set_handler(handler);
    close(display);
}

} // namespace
