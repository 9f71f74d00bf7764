#pragma once

#include "engine/render/renderer.hpp"
#include "engine/scene/input.hpp"
#include "engine/window/gl_window.hpp"
#include "engine/window/x_screen.hpp"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace engine {

/// The game's window. It shows the canvas as large as fits, between black bars, and appears with the first frame.
class Window {
public:
    Window(const char* title, Pixels size);

    void set_icon(const Sprite& icon);
    /// Passes on to the world's input what the user has done since the last call, or else only follows the window.
    void read_events(bool with_input = true);
    /// Gives what was redrawn: nothing, when the picture is as it was.
    Region show(DrawList list);

    /// By its close button or by a signal, or because it has gone.
    bool closed() const { return closed_ || gone_; }
    /// Destroyed by another program, or its display lost: nothing more can be shown or asked.
    bool gone() const { return gone_; }
    /// Takes back a close that the game holds up.
    void keep_open() { closed_ = false; }
    bool minimised() const { return minimised_; }

    /// In the user's browser.
    static void open_url(const std::string& address);

private:
    void handle(const SDL_Event& event, Input* input);
    void handle_key(const SDL_KeyboardEvent& event, Input& input);
    void handle_change(const SDL_WindowEvent& event);
    /// Notes, and logs once, that the window has gone.
    void lose(const char* how);
    void follow_focus(const SceneObject* focus);
    /// The size of the picture of a canvas in a window of `room`, in the window's pixels: as large as fits, and as the
    /// driver can draw, so that the picture lies in the middle between black bars.
    Pixels picture_size(Vec2 canvas, Pixels room) const;
    /// From the canvas to the window's own coordinates, which run from its top left.
    Affine canvas_to_window() const;
    Vec2 on_canvas(int x, int y) const { return canvas_to_window().inverse()(Vec2(x, y) + 0.5f); }

    GlWindow window_;
    ScreenWatch screen_{window_.handle()};
    Renderer renderer_;
    Pixels largest_picture_;
    int held_button_ = 0;
    bool composing_ = false;
    bool appeared_ = false;
    bool stale_ = true; ///< the screen has lost the picture
    bool closed_ = false;
    bool gone_ = false;
    bool minimised_ = false;
};

} // namespace engine
