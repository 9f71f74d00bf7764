#pragma once

#include "engine/render/sprite_textures.hpp"
#include "engine/render/text_painter.hpp"

namespace engine {

/// Turns draw commands into triangles for a batch.
class ShapePainter {
public:
    ShapePainter(Batch& batch, SpriteTextures& textures) : batch_(batch), textures_(textures), texts_(batch) {}

    /// `scale` is pixels to a canvas unit; nothing is drawn outside `scissor`.
    void draw(const DrawCommand& command, Vec2 scale, const Rect& scissor);

private:
    void draw(const DrawMesh& mesh, Vec2 scale, float opacity, const Rect& scissor);
    void draw(const DrawSphere& sphere, Vec2 scale, float opacity, const Rect& scissor);
    void draw(const DrawText& text, Vec2 scale, float opacity, const Rect& scissor) {
        texts_.draw(text, scale, opacity, scissor);
    }

    Batch& batch_;
    SpriteTextures& textures_;
    TextPainter texts_;
};

} // namespace engine
