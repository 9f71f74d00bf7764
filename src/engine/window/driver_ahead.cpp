/*
 * Starts the graphics driver once on a background thread, by way of EGL, and leaves its libraries
 * in memory. `load_driver` opens EGL and hands its lookup function to `load_through`, which brings
 * up a display and ends it again. A step that fails just ends the thread's work, with nothing
 * reported to the caller. `loading` is the state the two public functions share, with no lock of
 * its own.
 */
#include "engine/window/driver_ahead.hpp"

#include "engine/window/loaded_library.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <thread>

namespace engine {

namespace {

std::jthread loading; ///< the one driver of the process

template <typename Function>
Function* egl_function(PFNEGLGETPROCADDRESSPROC address_of, const char* name) {
    return reinterpret_cast<Function*>(address_of(name));
}

void load_through(PFNEGLGETPROCADDRESSPROC address_of) {
    auto* const query_string = egl_function<decltype(eglQueryString)>(address_of, "eglQueryString");
    // Asked without a display, EGL tells the extensions of the client library itself, or null
    // where it cannot.
    const char* const extensions = query_string ? query_string(EGL_NO_DISPLAY, EGL_EXTENSIONS) : nullptr;
    if (!extensions || !lists_extension(extensions, "EGL_MESA_platform_surfaceless"))
        return;
    auto* const display_of = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(address_of("eglGetPlatformDisplayEXT"));
    auto* const initialise = egl_function<decltype(eglInitialize)>(address_of, "eglInitialize");
    auto* const terminate = egl_function<decltype(eglTerminate)>(address_of, "eglTerminate");
    if (!display_of || !initialise || !terminate)
        return;
    EGLDisplay display = display_of(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !initialise(display, nullptr, nullptr))
        return;
    // Must come before `terminate` and the `dlclose` in `load_driver`: it marks the libraries that
    // are loaded at this moment, and either call may let them go.
    keep_drivers_loaded();
    terminate(display);
}

void load_driver() {
    void* const egl = dlopen(egl_library, RTLD_LAZY | RTLD_LOCAL);
    if (!egl)
        return;
    if (auto* const address_of = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(egl, "eglGetProcAddress")))
        load_through(address_of);
    dlclose(egl);
}

} // namespace

void load_driver_ahead() {
    // A thread that has finished stays joinable until it is joined, so a second call before
    // `wait_for_driver` starts nothing.
    if (!loading.joinable())
        loading = std::jthread(load_driver);
}

void wait_for_driver() {
    if (loading.joinable())
        loading.join();
}

} // namespace engine
