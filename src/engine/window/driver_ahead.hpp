#pragma once

namespace engine {

/// Starts loading the graphics driver on a thread while the game gets ready, so that the window finds it loaded.
/// Without a graphics card the driver brings its code generator, a library of a hundred megabytes, and loading the two
/// was half of what opening a window took. It goes through EGL, which loads the driver that the window's GLX loads, on
/// a display that needs no window system, and lets that display go again; the driver stays. Where EGL or such a
/// display is missing nothing is loaded ahead, and the window loads the driver itself.
void load_driver_ahead();

/// Until the driver that `load_driver_ahead` began to load is loaded, or could not be: after it, no other thread is in
/// the driver. At once if none was begun.
void wait_for_driver();

} // namespace engine
