#pragma once

#include "engine/core/colour.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/text_layout.hpp"

#include <variant>
#include <vector>

/// One frame as plain data, back to front, in canvas units from the bottom left.
namespace engine {

enum class Blend { Normal, Add };

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0}; ///< in fractions of the sprite's whole size, y up
    Colour colour;

    bool operator==(const Vertex&) const = default;
};

struct DrawMesh {
    const Sprite* sprite = nullptr; ///< none draws the vertex colours alone
    std::vector<Vertex> triangles;
    Blend blend = Blend::Normal;
    bool grey = false;

    bool operator==(const DrawMesh&) const = default;
};

struct TextPaint {
    Colour colour;
    std::optional<Colour> colour_low; ///< each line fades from `colour` at its top to this
    Colour outline = transparent;
    float outline_width = 0; ///< how far it reaches beyond the letters, in font sizes
    float drop = 0;          ///< how far below a copy in the outline's colour lies, in font sizes

    bool operator==(const TextPaint&) const = default;
};

struct DrawText {
    std::shared_ptr<const TextLayout> layout;
    Affine transform;
    TextPaint paint;

    bool operator==(const DrawText&) const = default;
};

/// A lit ball. The skin's top is the ball's own +y and its centre the ball's own -z, with +x to the right of that.
struct DrawSphere {
    const Sprite* skin = nullptr;
    Vec2 centre{0};
    float radius = 0;
    Quat orientation = no_rotation; ///< from the ball's axes to the screen's: x right, y up, z away
    Colour colour;

    bool operator==(const DrawSphere&) const = default;
};

struct DrawCommand {
    std::variant<DrawMesh, DrawText, DrawSphere> shape;
    Rect clip;
    float opacity = 1;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    Vec2 canvas{0};
    Colour background{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
};

} // namespace engine
