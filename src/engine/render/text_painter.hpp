#pragma once

#include "engine/render/batch.hpp"

namespace engine {

/// Draws texts from an atlas of glyphs, which is filled as they are needed and starts again when it is full.
class TextPainter {
public:
    explicit TextPainter(Batch& batch);

    /// `scale` is pixels to a canvas unit.
    void draw(const DrawText& text, Vec2 scale, float opacity, const Rect& scissor);

private:
    /// Lengths are in fractions of a pixel.
    struct Key {
        int face;
        unsigned index;
        int size, reach, shift;

        auto operator<=>(const Key&) const = default;
    };

    struct Cell {
        Rect box; ///< around the pen, in pixels
        Rect uv;
    };

    /// One of a text's coats: its drop, its outline or its fill.
    struct Coat {
        Affine to_pixels;
        bool crisp = false; ///< at rest, so that the atlas' pixels can be the screen's
        float reach = 0;    ///< in font sizes
        float drop = 0;     ///< in font sizes
    };

    void draw_glyph(const PlacedGlyph& glyph, const Coat& coat, Colour high, Colour low);
    const Cell& cell(const Key& key);
    Pixels allot(Pixels size);

    Batch& batch_;
    std::optional<gl::Texture> atlas_; ///< made for the first text
    std::map<Key, Cell> cells_;
    Pixels next_{0};
    int shelf_height_ = 0;
};

} // namespace engine
