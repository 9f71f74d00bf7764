/*
 * Joins the game to its window: SDL events become input in canvas units, and draw lists become
 * pictures on the screen. `read_events` drains the queue and notes what happened to the window,
 * and `show` acts on those notes with the next picture. `stale_` carries most of this between
 * them: it makes `show` present even when nothing was redrawn. Once `gone_` is set, `show` leaves
 * the window alone.
 */
#include "engine/window/window.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/window/x_errors.hpp"
#include "engine/window/x_events.hpp"

#include <SDL.h>

namespace engine {

namespace {

constexpr Pixels least_size{320, 180};

std::string clipboard_text() {
    // SDL allocates this text and wants it back through `SDL_free`; null counts as empty.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

Window::Window(const char* title, Pixels size) : window_(title, size) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // the first finger acts as the mouse
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(window_.handle(), least_size.x, least_size.y);
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on. `follow_focus` turns it on when something takes the focus.
    SDL_StopTextInput();
    pass_on_window_system_events();
    // The first frame is drawn straight into the window, and the game can get ready while that is compiled.
    largest_picture_ = renderer_.largest_picture();
    Pixels room;
    SDL_GL_GetDrawableSize(window_.handle(), &room.x, &room.y);
    renderer_.compile_for_window(room);
}

void Window::set_icon(const Sprite& icon) {
    Bitmap bitmap = Bitmap::load(icon.file);
    // The surface borrows the bitmap's pixels, so `bitmap` must outlive it. A row is four bytes a
    // pixel, without padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                                              bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL keeps a copy of its own, so the surface can be freed at once.
    SDL_SetWindowIcon(window_.handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::open_url(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        log::warning("cannot open a browser: {}", SDL_GetError());
}

Pixels Window::picture_size(Vec2 canvas, Pixels room) const {
    return largest_fitting(canvas, glm::min(room, largest_picture_));
}

// Works in the window's units, as mouse events do, though the picture is sized in drawable pixels,
// which may be finer. The canvas has y upwards and the window downwards, hence the negative scale.
// With a canvas of 1280x720 in a window of 800x600 at one pixel a unit, the picture is 800x450,
// the margin 75 and the scale 0.625: canvas (0, 0) lands on (0, 525), and (0, 720) on (0, 75).
Affine Window::canvas_to_window() const {
    Pixels room, pixels;
    SDL_GetWindowSize(window_.handle(), &room.x, &room.y);
    SDL_GL_GetDrawableSize(window_.handle(), &pixels.x, &pixels.y);
    const Pixels size = Pixels(
        glm::round(Vec2(picture_size(world().screen(), pixels)) * Vec2(room) / Vec2(glm::max(pixels, Pixels(1)))));
    const Pixels margin = (room - size) / 2;
    const Vec2 scale = Vec2(size) / world().screen();
    return {{scale.x, 0}, {0, -scale.y}, {margin.x, room.y - margin.y}};
}

void Window::read_events(bool with_input) {
    // Without input the events are still drained and the window's own changes noted, but key,
    // pointer and text events are dropped.
    Input* input = with_input ? &world().input() : nullptr;
    if (input)
        follow_focus(input->focus());
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, input);
    // Asked after the queue is empty, as a loss need not come as an event.
    if (const WindowLoss loss = window_loss(); loss != WindowLoss::Nothing)
        lose(loss == WindowLoss::DisplayLost ? "its display was lost" : "another program destroyed it");
}

void Window::lose(const char* how) {
    // The exchange lets the warning out once, though `read_events` may find the loss on each call.
    if (!std::exchange(gone_, true))
        log::warning("the window has gone, as {}: the game ends", how);
}

void Window::follow_focus(const SceneObject* focus) {
    // Does nothing while SDL's text input already agrees with the focus, so this is cheap to call
    // with every read.
    if ((focus != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    // Either change ends a composition; left set, the flag would make `handle_key` ignore keys.
    composing_ = false;
    if (!focus)
        return SDL_StopTextInput();
    // An input method puts its candidates beside this rectangle.
    const Rect field = canvas_to_window().bounds(focus->to_screen().bounds(focus->rect()));
    const Pixels corner = field.min, size = field.size();
    SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

void Window::handle(const SDL_Event& event, Input* to) {
    if (event.type == SDL_QUIT)
        closed_ = true;
    else if (destroyed_by(event, window_.handle()))
        lose("another program destroyed it");
    else if (screen_.changed_by(event))
        window_.screen_changed();
    else if (event.type == SDL_WINDOWEVENT)
        handle_change(event.window);
    // What concerns the window itself is handled above, whether or not input is wanted.
    if (!to)
        return;
    Input& input = *to;
    switch (event.type) {
    case SDL_KEYDOWN: handle_key(event.key, input); break;
    case SDL_MOUSEMOTION: input.pointer_move(on_canvas(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        // One button counts at a time, and 0 means none. With left held, a press and release of
        // right are ignored, so the game gets one down and one up, both for left.
        if (held_button_ == 0 && (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)) {
            held_button_ = event.button.button;
            input.pointer_down(on_canvas(event.button.x, event.button.y),
                               held_button_ == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == held_button_) {
            held_button_ = 0;
            input.pointer_up(on_canvas(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // A turn to the right counts as one downwards: x of 1 gives -1, the same as y of -1.
        input.wheel(on_canvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_TEXTINPUT:
        composing_ = false;
        input.type(event.text.text);
        break;
    case SDL_TEXTEDITING:
        // An empty text tells that the composition is over.
        composing_ = event.edit.text[0] != '\0';
        input.compose(event.edit.text);
        break;
    }
}

void Window::handle_key(const SDL_KeyboardEvent& event, Input& input) {
    // While text is being composed, keys such as Backspace and Enter belong to the input method.
    if (composing_)
        return;
    const SDL_Keycode key = event.keysym.sym;
    const bool pastes =
        (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) || (key == SDLK_INSERT && (event.keysym.mod & KMOD_SHIFT));
    // Pasted text takes the same way in as typed text. Of the keys below, Backspace repeats while
    // held; Escape and Enter count once a press.
    if (pastes && input.focus())
        input.type(clipboard_text());
    else if (key == SDLK_BACKSPACE)
        input.press(Key::Backspace);
    else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat)
        input.press(Key::Escape);
    else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat)
        input.press(Key::Enter);
}

void Window::handle_change(const SDL_WindowEvent& event) {
    // Any window event may mean that the screen's content was lost, so the next `show` presents
    // the whole picture.
    stale_ = true;
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        window_.size_changed();
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        minimised_ = true;
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
             event.event == SDL_WINDOWEVENT_SHOWN)
        minimised_ = false;
}

// Gives what was redrawn of the picture, which may be empty even when the window was presented
// again because it was stale.
Region Window::show(DrawList list) {
    if (gone_)
        return {};
    window_.make_current(); // a picture taken meanwhile has another context current
    const bool first = !std::exchange(appeared_, true);
    // Shown before the frame is fitted, since a hidden window has no frame to measure.
    if (first)
        SDL_ShowWindow(window_.handle());
    window_.fit_frame_on_screen();
    Pixels room;
    SDL_GL_GetDrawableSize(window_.handle(), &room.x, &room.y);
    const Pixels size = picture_size(list.canvas, room);
    // Only where the picture fills the window exactly can it be drawn straight in; with margins,
    // or a picture held to `largest_picture_`, it takes the usual way below.
    if (first && size == room) {
        renderer_.draw_into_window(std::move(list), room);
        Region whole;
        whole.add({Vec2(0), room});
        stale_ = window_.present(whole);
        log::info("the first frame is on the screen");
        return whole;
    }
    Region redrawn = renderer_.draw(std::move(list), size);
    const bool changed = !redrawn.rects().empty();
    // The flag is cleared before presenting, because `present` may ask for the next frame to be
    // whole and set it again. A stale window passes age 0, which stands for a buffer with unknown
    // content. With nothing stale and nothing redrawn, the present is skipped.
    if (const bool stale = std::exchange(stale_, false); stale || changed) {
        stale_ = window_.present(renderer_.present(room, stale ? 0 : window_.buffer_age()));
    }
    if (first)
        log::info("the first frame is on the screen");
    return redrawn;
}

} // namespace engine
