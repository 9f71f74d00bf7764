#pragma once

#include "engine/core/math.hpp"

#include <optional>

namespace engine {

/// Brings a rectangle of a GLX window's back buffer to the screen, and leaves the back buffer as it was, so that the
/// next picture need only change what moved. Mesa offers it as GLX_MESA_copy_sub_buffer, in its software driver too.
class SubBufferCopy {
public:
    /// For the window of the current context; nothing when that is not a GLX context, or when it lacks the extension.
    static std::optional<SubBufferCopy> of_current_window();

    /// In the window's pixels, from its bottom left.
    void operator()(const Rect& rect) const;

private:
    using Copy = void(void* display, unsigned long drawable, int x, int y, int width, int height);

    SubBufferCopy(Copy* copy, void* display, unsigned long drawable)
        : copy_(copy), display_(display), drawable_(drawable) {}

    Copy* copy_;
    void* display_;
    unsigned long drawable_;
};

} // namespace engine
