#pragma once

#include "engine/render/damage.hpp"
#include "engine/render/shape_painter.hpp"

namespace engine {

/// Keeps a picture up to date with the frames' draw lists. Without a graphics card the cost follows the pixels that
/// are covered, so it redraws only what changed, and nothing that is hidden. It needs a current OpenGL context.
class Renderer {
public:
    /// The canvas is stretched over `size`. Gives what was redrawn: nothing, when the picture is as it was.
    Region draw(DrawList list, Pixels size);

    /// Copies the picture into the middle of a black window.
    void present(Pixels window);
    Bitmap picture() const { return target_->texture.read(); }
    std::size_t texture_bytes() const { return textures_.bytes(); }

private:
    void redraw(const Rect& area);

    Batch batch_;
    SpriteTextures textures_;
    ShapePainter painter_{batch_, textures_};
    std::optional<Target> target_;
    PlacedList shown_;
    Vec2 scale_{1}; ///< pixels to a canvas unit
};

} // namespace engine
