#pragma once

#include "engine/core/colour.hpp"
#include "engine/core/math.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Font { Bold, Regular, Display };

/// How a text is set in its box.
struct TextFormat {
    Font font = Font::Bold;
    float size = 32;
    float min_size = 32;       ///< the size shrinks as far as this to fit the box
    Vec2 box{0};               ///< a side of 0 sets no limit
    Vec2 align{0.5f};          ///< (0, 0) is the bottom left
    float line_height = 1.25f; ///< in font sizes; a single line needs a box one font size high
    bool wrap = false;
    bool rich = true;         ///< reads <color=#..>, <size=..> and <b>
    bool traditional = false; ///< prefers the traditional Chinese forms of characters

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    int face = 0;
    unsigned index = 0;
    float size = 0;
    Vec2 pen{0};                  ///< on the baseline
    std::optional<Colour> colour; ///< from a colour tag
};

/// A text that has been set. Its origin is the box's `align` point, y up.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Rect bounds;            ///< of all lines
    Vec2 end{0};            ///< where a caret after the last character has its middle
    float size = 0;         ///< after shrinking
    bool overflows = false; ///< does not fit the box even at the least size
    std::u32string missing; ///< characters that no font has
};

std::shared_ptr<const TextLayout> lay_out_text(std::string_view text, const TextFormat& format);

/// The text that a reader sees of a rich text.
std::string without_tags(std::string_view text);

} // namespace engine
