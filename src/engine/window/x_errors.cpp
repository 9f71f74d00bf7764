#include "engine/window/x_errors.hpp"

#include "engine/core/log.hpp"
#include "engine/window/loaded_library.hpp"

#include <X11/Xlib.h>

#include <array>
#include <atomic>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

namespace {

// Xlib has one error handler a process, a plain function that is given no data of ours, so what it keeps is kept
// here for the process rather than in a service of the run.
std::atomic<unsigned> arrived{0};

/// The kinds of error already logged: the error's code and the request's.
bool first_of_its_kind(const XErrorEvent& error) {
    static std::mutex lock;
    static std::set<std::pair<int, int>> logged;
    const std::scoped_lock locked(lock);
    return logged.emplace(error.error_code, error.request_code).second;
}

int outlive(Display* display, XErrorEvent* error) {
    ++arrived;
    if (!first_of_its_kind(*error))
        return 0;
    std::array<char, 128> text{};
    if (auto* const describe = loaded_function<decltype(XGetErrorText)>(xlib, "XGetErrorText"))
        describe(display, error->error_code, text.data(), static_cast<int>(text.size()));
    log::warning("the window system refused a request ({}, request {}.{}); the game goes on", text.data(),
                 error->request_code, error->minor_code);
    return 0;
}

} // namespace

void outlive_x_errors() {
    if (auto* const set_handler = loaded_function<decltype(XSetErrorHandler)>(xlib, "XSetErrorHandler"))
        set_handler(outlive);
}

unsigned x_errors_so_far() {
    return arrived;
}

} // namespace engine
