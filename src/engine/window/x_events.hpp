#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Has SDL pass on the window system's own events, for `destroyed_by`.
void pass_on_window_system_events();

/// Whether the window system's event tells that another program has destroyed the window.
bool destroyed_by(const SDL_Event& event, SDL_Window* window);

/// SDL hides a window before it destroys it, and waits for the window system to tell that it is hidden, which it never
/// tells of a window that another program has destroyed: this puts that news in SDL's way, so that it waits for
/// nothing.
void tell_of_hiding(SDL_Window* window);

} // namespace engine
