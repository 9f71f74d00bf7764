#pragma once

#include "engine/render/bitmap.hpp"

#include <optional>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Follows the screen of an X11 window: its size, which RandR may change, and the area that the window manager leaves
/// to windows. It needs the window system's own events passed on. Nothing changes where it is not an X11 window.
class ScreenWatch {
public:
    explicit ScreenWatch(SDL_Window* window);

    /// Whether the window system's event tells that the screen's size or usable area has changed.
    bool changed_by(const SDL_Event& event) const;

private:
    unsigned long root_ = 0;
    unsigned long work_area_ = 0; ///< the property in which the window manager tells that area
};

/// The size of the screen of an X11 window as it is now, which SDL learns only as its video starts.
std::optional<Pixels> x_screen_size(SDL_Window* window);

} // namespace engine
