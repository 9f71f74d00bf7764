#pragma once

#include "engine/render/renderer.hpp"
#include "engine/window/gl_window.hpp"

namespace engine {

/// A renderer with a context of its own, which needs no display.
class Offscreen {
public:
    /// The size is that of the unseen window; the renderer draws pictures of any size.
    explicit Offscreen(Pixels size = Pixels(1)) : size_(size), window_(GlWindow::offscreen(size)) {}
    ~Offscreen() { window_.make_current(); }

    Renderer& renderer() {
        window_.make_current();
        return renderer_;
    }

    /// Copies the picture to the unseen window, waits until all is drawn, and gives what was copied.
    Region present();
    /// What the unseen window shows.
    Bitmap shown();

private:
    Pixels size_;
    GlWindow window_;
    Renderer renderer_;
};

} // namespace engine
