#include "engine/window/gl_window.hpp"

#include "engine/core/log.hpp"
#include "engine/core/muted_errors.hpp"
#include "engine/window/driver_ahead.hpp"
#include "engine/window/loaded_library.hpp"
#include "engine/window/x_errors.hpp"
#include "engine/window/x_events.hpp"
#include "engine/window/x_frame.hpp"
#include "engine/window/x_screen.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <string>

#include <utility>

namespace engine {

namespace {

/// Without a display, SDL falls back on a driver that shows nothing, and does not say so.
bool fell_back_on_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

/// The displays that the environment names, as "DISPLAY=:1"; empty where it names none.
std::string named_displays() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            named += fmt::format("{}{}={}", named.empty() ? "" : ", ", variable, value);
    return named;
}

template <typename Function>
Function* egl_function(const char* name) {
    return loaded_function<Function>(egl_library, name);
}

/// The area that the window manager leaves to windows on the screen that the window is on, or on the first where there
/// is no window yet. SDL learns the size of each screen as its video starts, so where the window system can tell the
/// size of a screen that has changed since, the area is held within it.
std::optional<SDL_Rect> usable_area(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(window ? SDL_GetWindowDisplayIndex(window) : 0, &usable) != 0)
        return std::nullopt;
    const std::optional<Pixels> screen = window ? x_screen_size(window) : std::nullopt;
    if (!screen)
        return usable;
    const SDL_Rect whole{0, 0, screen->x, screen->y};
    SDL_Rect held;
    if (!SDL_IntersectRect(&usable, &whole, &held))
        return std::nullopt;
    return held;
}

/// The size of a window whose frame takes `frame` more, scaled down to fit the screen's usable area; nothing where it
/// fits.
std::optional<Pixels> shrunk_to_screen(Pixels size, Pixels frame, const SDL_Rect& usable, const char* outcome) {
    const Pixels room = Pixels(usable.w, usable.h) - frame;
    if (glm::any(glm::lessThanEqual(room, Pixels(0))) || glm::all(glm::lessThanEqual(size, room)))
        return std::nullopt;
    const Pixels fitted = largest_fitting(Vec2(size), room);
    log::info("a window of {}x{}{} does not fit the screen's {}x{}, so it {} {}x{}", size.x, size.y,
              frame == Pixels(0) ? "" : " in its frame", usable.w, usable.h, outcome, fitted.x, fitted.y);
    return fitted;
}

/// The frame as the window system tells it; no edges where it tells none.
FrameEdges told_frame(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return {};
    return FrameEdges{Pixels(left, top), Pixels(right, bottom)};
}

/// SDL places a window so that a frame that it was told of begins where asked. A window manager that tells of no frame
/// places the frame as it reads the request, which may be a few pixels off; the first place shows by how much.
void place_frame(SDL_Window* window, Pixels corner, const FrameEdges& told) {
    const Pixels asked = corner + told.top_left;
    SDL_SetWindowPosition(window, asked.x, asked.y);
    if (told.both() != Pixels(0))
        return;
    if (const std::optional<FrameEdges> placed = frame_in_window_tree(window);
        placed && placed->both() != Pixels(0) && placed->corner != corner) {
        const Pixels again = asked + corner - placed->corner;
        SDL_SetWindowPosition(window, again.x, again.y);
    }
}

/// Moves a window that fits the screen's usable area back within it where it lies partly past it: as a window manager
/// that places frames by a request that they do not count may put it, or as a screen that has changed may leave it.
void keep_frame_on_screen(SDL_Window* window, const FrameEdges& frame, const FrameEdges& told, const SDL_Rect& usable) {
    Pixels size, at;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_GetWindowPosition(window, &at.x, &at.y);
    const bool from_tree = told.both() == Pixels(0) && frame.both() != Pixels(0);
    const Pixels corner = from_tree ? frame.corner : at - frame.top_left;
    const Pixels low(usable.x, usable.y), high = low + Pixels(usable.w, usable.h) - size - frame.both();
    if (glm::any(glm::lessThan(high, low)))
        return;
    if (const Pixels kept = glm::clamp(corner, low, high); kept != corner)
        place_frame(window, kept, told);
}

/// As asked where it fits the screen.
Pixels fitting_the_screen(Pixels size) {
    const std::optional<SDL_Rect> usable = usable_area(nullptr);
    return usable ? shrunk_to_screen(size, Pixels(0), *usable, "opens at").value_or(size) : size;
}

} // namespace

Pixels largest_fitting(Vec2 shape, Pixels room) {
    const Vec2 ratio = Vec2(room) / shape;
    return glm::max(Pixels(glm::round(shape * std::min(ratio.x, ratio.y))), 1);
}

// Left to itself, the heap takes large blocks from its pools once one has been freed, and the rasteriser's threads keep
// pools of their own: the game grew with every trip to the table and back. Large blocks are mapped and given back, and
// the threads share one pool.
void set_heap_for_textures() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 1);
}

GlWindow::Video::Video(bool offscreen) : offscreen_(offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string named = named_displays();
        throw std::runtime_error(fmt::format("cannot reach a display{}{} ({}): check DISPLAY",
                                             named.empty() ? "" : " at ", named, SDL_GetError()));
    }
}

GlWindow::Video::~Video() {
    if (!ends_)
        return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (offscreen_)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER); // so that a window opened later is shown
}

GlWindow::GlWindow(Pixels size) : video_(true) {
    open("", size, 0);
}

GlWindow::GlWindow(const char* title, Pixels size) : video_(false) {
    if (fell_back_on_no_display()) {
        const std::string named = named_displays();
        throw std::runtime_error(
            named.empty()
                ? "there is no display to open a window on: start the game from a desktop, or set DISPLAY"
                : fmt::format("no display answers at {}: start the game from a desktop, or set DISPLAY to a display "
                              "that runs",
                              named));
    }
    open(title, fitting_the_screen(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    outlive_x_errors();
    watch_for_loss(handle());
    watched_ = true;
    frame_in_tree_ = !window_manager_tells_frames(handle());
    copy_sub_buffer_ = SubBufferCopy::of_current_window();
    log::info("the window presents {}", copy_sub_buffer_ ? "only what changed" : "by swapping its buffers");
}

GlWindow::~GlWindow() {
    const WindowLoss loss = watched_ ? window_loss() : WindowLoss::Nothing;
    if (loss == WindowLoss::DisplayLost) {
        static_cast<void>(context_.release());
        static_cast<void>(window_.release());
        video_.ends_ = false;
        return;
    }
    if (watched_)
        window_going();
    if (loss == WindowLoss::Destroyed)
        tell_of_hiding(handle());
    context_.reset();
    window_.reset();
    if (watched_)
        end_watch();
}

void GlWindow::open(const char* title, Pixels size, unsigned flags) {
    set_heap_for_textures();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    wait_for_driver(); // SDL loads it with the window, and two threads should not start it at once
    window_ = {SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
               SDL_DestroyWindow};
    if (window_)
        context_ = {SDL_GL_CreateContext(handle()), SDL_GL_DeleteContext};
    if (!context_)
        throw std::runtime_error(fmt::format(
            "cannot start OpenGL ES 2 ({}): install libgles2, libegl1, libgl1 and libgl1-mesa-dri", SDL_GetError()));
    keep_drivers_loaded();
}

void GlWindow::fit_frame_on_screen() {
    if (framed_)
        return;
    const FrameEdges told = told_frame(handle());
    std::optional<FrameEdges> frame = told;
    if (told.both() == Pixels(0))
        frame = frame_in_tree_ ? frame_in_window_tree(handle()) : std::nullopt;
    if (!frame)
        return;
    const std::optional<SDL_Rect> usable = usable_area(handle());
    framed_ = true;
    if (!usable)
        return;
    Pixels size;
    SDL_GetWindowSize(handle(), &size.x, &size.y);
    const std::optional<Pixels> fitted =
        shrunk_to_screen(size, frame->both(), *usable, fitted_once_ ? "is made" : "opens at");
    fitted_once_ = true;
    if (!fitted) {
        keep_frame_on_screen(handle(), *frame, told, *usable);
        return;
    }
    const Pixels room = Pixels(usable->w, usable->h) - frame->both();
    SDL_SetWindowSize(handle(), fitted->x, fitted->y);
    place_frame(handle(), Pixels(usable->x, usable->y) + (room - *fitted) / 2, told);
}

void GlWindow::make_current() const {
    SDL_GL_MakeCurrent(handle(), context_.get());
}

// A window whose buffer is never swapped keeps the last picture. Otherwise only EGL tells the age, and only with its
// extension; a context made otherwise gives 0.
int GlWindow::buffer_age() const {
    if (copy_sub_buffer_)
        return kept_ ? 1 : 0;
    auto* const current_context = egl_function<decltype(eglGetCurrentContext)>("eglGetCurrentContext");
    auto* const current_display = egl_function<decltype(eglGetCurrentDisplay)>("eglGetCurrentDisplay");
    auto* const current_surface = egl_function<decltype(eglGetCurrentSurface)>("eglGetCurrentSurface");
    auto* const query_string = egl_function<decltype(eglQueryString)>("eglQueryString");
    auto* const query_surface = egl_function<decltype(eglQuerySurface)>("eglQuerySurface");
    if (!current_context || !current_display || !current_surface || !query_string || !query_surface ||
        current_context() == EGL_NO_CONTEXT)
        return 0;
    EGLDisplay display = current_display();
    const char* extensions = query_string(display, EGL_EXTENSIONS);
    if (!extensions || !lists_extension(extensions, "EGL_EXT_buffer_age"))
        return 0;
    EGLint age = 0;
    if (!query_surface(display, current_surface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age))
        return 0;
    return age;
}

bool GlWindow::present(const Region& changed) {
    Pixels size;
    SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
    const bool resized = std::exchange(presented_size_, size) != size;
    if (copy_sub_buffer_ && !std::exchange(swap_next_, false) && !resized && buffer_fits(size)) {
        const unsigned errors_before = x_errors_so_far();
        const Rect window{Vec2(0), Vec2(size)};
        for (const Rect& rect : changed.rects())
            if (const Rect shown = rect.overlap(window); !shown.empty())
                (*copy_sub_buffer_)(shown);
        kept_ = true;
        // A copy that the window system refused may have left any part of the window as it was.
        swap_next_ = x_errors_so_far() != errors_before;
        return swap_next_;
    }
    // Only a swap makes the driver take in a new size of the window, and after it the buffer is a new one.
    SDL_GL_SwapWindow(handle());
    kept_ = false;
    return copy_sub_buffer_.has_value();
}

// The driver sizes the buffer as the window is when the buffer is first drawn after a swap, and keeps that size until
// the next swap. The window system may have changed the size by then without the events that tell of it having come,
// so the first copy after a swap asks it; later ones go to the same buffer.
bool GlWindow::buffer_fits(Pixels size) const {
    return kept_ || copy_sub_buffer_->window_size() == size;
}

} // namespace engine
