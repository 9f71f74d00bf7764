#pragma once

#include "engine/render/bitmap.hpp"

#include <optional>

struct SDL_Window;

namespace engine {

/// A window manager's frame round a window.
struct FrameEdges {
    Pixels top_left{0};     ///< how far it reaches past the window on the left and top
    Pixels bottom_right{0}; ///< and on the right and bottom
    Pixels corner{0};       ///< where its top left lies on the screen, where read from the window tree

    Pixels both() const { return top_left + bottom_right; }
};

/// Whether the window manager tells how far its frames reach, as the window system passes on; so it is too where the
/// window is not an X11 window, since the window system is then the only one to ask.
bool window_manager_tells_frames(SDL_Window* window);

/// The frame that a window manager has put an X11 window in, read from the window tree: the window's ancestor just
/// below the root window is the frame. No edges where the window is on the screen with no frame (there is no window
/// manager, or it puts no frame round windows); nothing while the window is not yet on the screen, or where it is not
/// an X11 window.
std::optional<FrameEdges> frame_in_window_tree(SDL_Window* window);

} // namespace engine
