#include "engine/render/offscreen.hpp"

#include <GLES2/gl2.h>

namespace engine {

Region Offscreen::present() {
    // The unseen window is never swapped, so it keeps what it was given.
    Region copied = renderer().present(size_, 1);
    glFinish();
    return copied;
}

Bitmap Offscreen::shown() {
    window_.make_current();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap bottom_up(size_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.pixels.data());
    Bitmap picture(size_);
    const auto row = static_cast<std::ptrdiff_t>(size_.x);
    for (std::ptrdiff_t y = 0; y < size_.y; ++y)
        std::copy_n(bottom_up.pixels.begin() + (size_.y - 1 - y) * row, row, picture.pixels.begin() + y * row);
    return picture;
}

} // namespace engine
