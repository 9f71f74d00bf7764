#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/damage.hpp"
#include "engine/window/sub_buffer.hpp"

#include <memory>

struct SDL_Window;

namespace engine {

/// Textures live in the heap when there is no graphics card, and this sets the heap for them. A window does it as it
/// opens, but a thread that has already taken memory keeps a pool of its own, so a program with threads does it first.
void set_heap_for_textures();

/// The largest size of the shape that fits the room, at least a pixel each way.
Pixels largest_fitting(Vec2 shape, Pixels room);

/// An SDL window with a current OpenGL ES 2 context. What keeps it from opening is thrown as one clear line.
class GlWindow {
public:
    /// Hidden until it is shown. A size that does not fit the screen's usable area is scaled down to fit, keeping its
    /// shape.
    GlWindow(const char* title, Pixels size);
    /// One that needs no display.
    static GlWindow offscreen(Pixels size) { return GlWindow(size); }
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window_.get(); }
    /// Once a shown window has a frame, which a window manager gives it a little later, scales the window down where
    /// the frame leaves it partly off the screen, and centres it. Once that is done, or the window is on the screen
    /// with no frame, it costs nothing.
    void fit_frame_on_screen();
    /// Told by an event that the screen's size or usable area has changed: the window is fitted to it again, as it
    /// was at first, once more.
    void screen_changed() { framed_ = false; }
    void make_current() const;
    /// How many presents ago the buffer to be drawn held a picture; 0 when that is not known.
    int buffer_age() const;
    /// Brings the buffer that was drawn to the screen. Where the window system can bring parts of it and keep the
    /// buffer, only `changed` goes, in the window's pixels from its bottom left. Gives whether the next frame has to
    /// be presented whole, even if nothing changed: so it is when the window's size has just changed, or when the
    /// window system refused to show a part. Where the window system is ahead of the events that told of a new size,
    /// or refused a part, the buffer is brought whole instead, which costs that frame at most.
    bool present(const Region& changed);
    /// Told by an event: the next present brings the buffer whole, since the driver's buffer may have taken a size
    /// that the window has had meanwhile.
    void size_changed() { swap_next_ = true; }

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;

        bool offscreen_;
        bool ends_ = true; ///< false where its display has gone, as SDL would wait for the display's answers
    };

    explicit GlWindow(Pixels size);
    void open(const char* title, Pixels size, unsigned flags);
    /// Whether the buffer to be copied has the size of the window in the events so far.
    bool buffer_fits(Pixels size) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, nullptr};
    std::optional<SubBufferCopy> copy_sub_buffer_;
    Pixels presented_size_{0};
    bool kept_ = false;        ///< the buffer to be drawn holds the last picture
    bool swap_next_ = false;   ///< the next present swaps, whatever the size
    bool watched_ = false;     ///< for its loss, as a window on a display
    bool framed_ = false;      ///< the frame, or that there is none, is known, and the window fitted in it
    bool fitted_once_ = false; ///< the window has been fitted to the screen once
    bool frame_in_tree_ =
        false; ///< the frame is learnt from the window tree, as the window manager tells nothing of it
};

} // namespace engine
