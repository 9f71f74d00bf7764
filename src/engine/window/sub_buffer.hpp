#pragma once

#include "engine/core/math.hpp"
#include "engine/render/bitmap.hpp"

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
    /// The window's size as the window system has it now, which may be ahead of the events that told of it; nothing
    /// when the window system cannot tell.
    std::optional<Pixels> window_size() const;

private:
    using Copy = void(void* display, unsigned long drawable, int x, int y, int width, int height);
    using Geometry = int(void* display, unsigned long drawable, unsigned long* root, int* x, int* y, unsigned* width,
                         unsigned* height, unsigned* border, unsigned* depth);

    SubBufferCopy(Copy* copy, Geometry* geometry, void* display, unsigned long drawable)
        : copy_(copy), geometry_(geometry), display_(display), drawable_(drawable) {}

    Copy* copy_;
    Geometry* geometry_;
    void* display_;
    unsigned long drawable_;
};

} // namespace engine
