#pragma once

struct SDL_Window;

namespace engine {

/// Left to itself, Xlib ends the program at the first error from the X server. While a window changes its size quickly
/// the server may refuse a request that was right when it was made, such as a copy into the window for a size that the
/// window has just lost; that should cost a frame, not the game. From this call on such errors are counted, each kind
/// is logged once at warning, and the program goes on. Nothing happens where the process has not loaded Xlib.
void outlive_x_errors();

/// How many errors from the X server have arrived since `outlive_x_errors`.
unsigned x_errors_so_far();

/// What has become of the game's window behind its back.
enum class WindowLoss { Nothing, Destroyed, DisplayLost };

/// From this call on, an error that names `window` as no window, as once another program has destroyed it, is taken
/// as the window's loss rather than logged; and so is the loss of the connection to its display, at which Xlib would
/// otherwise end the program. Nothing happens where it is not an X11 window.
void watch_for_loss(SDL_Window* window);

WindowLoss window_loss();

/// Told as the window begins to be destroyed. From here on, the loss of the display ends the process at once: SDL,
/// taking the window down, would wait for the display's answers without end, and the game has stored what it had before
/// it lets its window go.
void window_going();

/// Ends the watch, once the window is destroyed. The server's answers to what has been asked of it so far are taken in
/// first, so that an error that they hold is outlived here rather than after SDL has given Xlib back its own handler,
/// which ends the program: a window that has gone still has SDL ask the server to destroy it.
void end_watch();

} // namespace engine
