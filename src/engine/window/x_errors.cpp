#include "engine/window/x_errors.hpp"

#include "engine/core/log.hpp"
#include "engine/window/loaded_library.hpp"
#include "engine/window/x_target.hpp"

#include <X11/Xlib.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

namespace {

// Xlib has one error handler a process, a plain function that is given no data of ours, so what it keeps is kept
// here for the process rather than in a service of the run.
std::atomic<unsigned> arrived{0};
std::atomic<Display*> watched_display{nullptr};
std::atomic<XID> watched_window{None};
std::atomic<WindowLoss> loss{WindowLoss::Nothing};
std::atomic<bool> going{false};

/// The kinds of error already logged: the error's code and the request's.
bool first_of_its_kind(const XErrorEvent& error) {
    static std::mutex lock;
    static std::set<std::pair<int, int>> logged;
    const std::scoped_lock locked(lock);
    return logged.emplace(error.error_code, error.request_code).second;
}

/// The server calls an id no window, or nothing it may draw on, when it names the window that it no longer has.
bool says_watched_window_gone(Display* display, const XErrorEvent& error) {
    return display == watched_display && error.resourceid == watched_window &&
           (error.error_code == BadWindow || error.error_code == BadDrawable);
}

int outlive(Display* display, XErrorEvent* error) {
    ++arrived;
    if (says_watched_window_gone(display, *error)) {
        WindowLoss nothing = WindowLoss::Nothing;
        loss.compare_exchange_strong(nothing, WindowLoss::Destroyed);
        return 0;
    }
    if (loss != WindowLoss::Nothing || !first_of_its_kind(*error))
        return 0;
    std::array<char, 128> text{};
    if (auto* const describe = loaded_function<decltype(XGetErrorText)>(xlib, "XGetErrorText"))
        describe(display, error->error_code, text.data(), static_cast<int>(text.size()));
    log::warning("the window system refused a request ({}, request {}.{}); the game goes on", text.data(),
                 error->request_code, error->minor_code);
    return 0;
}

/// Xlib calls this where the connection breaks, and ends the program once it returns unless told otherwise.
int connection_lost(Display*) {
    loss = WindowLoss::DisplayLost;
    return 0;
}

/// Instead of ending the program while it can still end as a close does: from here on Xlib does nothing more with the
/// display.
void keep_running(Display*, void*) {
    if (!going)
        return;
    log::warning("the window has gone, as its display was lost: the game ends");
    std::_Exit(0);
}

} // namespace

void outlive_x_errors() {
    if (auto* const set_handler = loaded_function<decltype(XSetErrorHandler)>(xlib, "XSetErrorHandler"))
        set_handler(outlive);
}

unsigned x_errors_so_far() {
    return arrived;
}

void watch_for_loss(SDL_Window* window) {
    const std::optional<XTarget> target = x_target(window);
    auto* const set_io_handler = loaded_function<decltype(XSetIOErrorHandler)>(xlib, "XSetIOErrorHandler");
    auto* const set_exit_handler = loaded_function<decltype(XSetIOErrorExitHandler)>(xlib, "XSetIOErrorExitHandler");
    if (!target || !set_io_handler || !set_exit_handler)
        return;
    loss = WindowLoss::Nothing;
    going = false;
    watched_display = target->display;
    watched_window = target->window;
    set_io_handler(connection_lost);
    set_exit_handler(target->display, keep_running, nullptr);
}

WindowLoss window_loss() {
    return loss;
}

void window_going() {
    going = true;
}

void end_watch() {
    Display* const display = watched_display;
    auto* const sync = loaded_function<decltype(XSync)>(xlib, "XSync");
    if (display && sync && loss != WindowLoss::DisplayLost)
        sync(display, False);
    watched_display = nullptr;
    watched_window = None;
    going = false;
}

} // namespace engine
