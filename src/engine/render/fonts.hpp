#pragma once

#include "engine/render/text_layout.hpp"

#include <cstdint>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// A character's shape in one of the faces.
struct Glyph {
    int face = 0;
    unsigned index = 0; ///< 0 is the face's sign for a character that it lacks
    float advance = 0;  ///< in font sizes
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphImage {
    glm::ivec2 size{0};
    glm::ivec2 top_left{0}; ///< from the pen, y up
    std::vector<std::uint8_t> coverage;
};

/// The game's typefaces, each opened on first use.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// From the first face that has the character: the font's own, then Noto, then DejaVu.
    const Glyph& glyph(char32_t character, Font font, bool traditional);
    /// What to add to the advance of `left`, in font sizes.
    float kerning(const Glyph& left, const Glyph& right);
    /// All in pixels: the font size, how far a round outline reaches beyond the shape, and a shift to the right.
    GlyphImage rasterise(int face, unsigned index, float size, float reach, float shift);

private:
    FT_FaceRec_* open(int face);
    Glyph look_up(char32_t character, Font font, bool traditional);

    FT_LibraryRec_* library_ = nullptr;
    std::unordered_map<int, FT_FaceRec_*> faces_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

} // namespace engine
