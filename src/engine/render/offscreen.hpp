#pragma once

#include "engine/render/gl_window.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// A renderer with a context of its own, which needs no display.
class Offscreen {
public:
    ~Offscreen() { window_.make_current(); }

    Renderer& renderer() {
        window_.make_current();
        return renderer_;
    }

    /// Returns when everything that was asked for has been drawn.
    void finish() const;

private:
    GlWindow window_ = GlWindow::offscreen();
    Renderer renderer_;
};

} // namespace engine
