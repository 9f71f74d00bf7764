#pragma once

namespace engine {

/// Left to itself, Xlib ends the program at the first error from the X server. While a window changes its size quickly
/// the server may refuse a request that was right when it was made, such as a copy into the window for a size that the
/// window has just lost; that should cost a frame, not the game. From this call on such errors are counted, each kind
/// is logged once at warning, and the program goes on. Nothing happens where the process has not loaded Xlib.
void outlive_x_errors();

/// How many errors from the X server have arrived since `outlive_x_errors`.
unsigned x_errors_so_far();

} // namespace engine
