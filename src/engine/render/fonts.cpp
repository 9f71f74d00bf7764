/*
 * Turns characters into glyphs and glyphs into coverage images with FreeType. A character is first
 * matched to a face that has it, and the result is cached with its advance; kerning and
 * rasterising then work from that face and index. Advances and kerning are in ems, so they hold
 * for any size, while images are made for one size in pixels. Faces are opened on first use and
 * kept until the library closes.
 */
#include "engine/render/fonts.hpp"

#include "engine/package/resources.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {

namespace {

enum Face { BoldSimplified, BoldTraditional, RegularSimplified, RegularTraditional, Dosis, DejaVu };

struct FaceSource {
    const char* file;
    int index;
};

// Indexed by `Face`, so the rows must keep the order of that enum. The number picks one face out
// of a collection file.
constexpr FaceSource face_sources[] = {{"NotoSansCJK-Bold.ttc", 2},    {"NotoSansCJK-Bold.ttc", 3},
                                       {"NotoSansCJK-Regular.ttc", 2}, {"NotoSansCJK-Regular.ttc", 3},
                                       {"Dosis-ExtraBold.otf", 0},     {"DejaVuSans-Bold.ttf", 0}};

Face noto(Font font, bool traditional) {
    if (font == Font::Regular)
        return traditional ? RegularTraditional : RegularSimplified;
    return traditional ? BoldTraditional : BoldSimplified;
}

// FreeType measures scaled outlines in 64ths of a pixel: 1.5 pixels are 96.
FT_Pos in_64ths(float pixels) {
    return std::lround(pixels * 64);
}

/// Draws an outline over what the image has.
void add_outline(FT_Library library, FT_Outline& outline, GlyphImage& image) {
    // The outline is drawn into a buffer of its own and then added, capped at 255, so that what
    // the image already holds survives: 200 and 100 give 255, not a wrapped 44.
    std::vector<std::uint8_t> coverage(image.coverage.size());
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(image.size.y),
                           .width = static_cast<unsigned>(image.size.x),
                           .pitch = image.size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        image.coverage[i] = static_cast<std::uint8_t>(std::min(image.coverage[i] + coverage[i], 255));
}

/// Both sides of the edge are stroked: the outer side alone leaves holes where a counter is narrower than the pen.
void add_stroke(FT_Library library, FT_GlyphSlot slot, float reach, GlyphImage& image) {
    // Both start as null because the clean-up below runs even when creating one of them failed.
    FT_Stroker stroker = nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0 && FT_Get_Glyph(slot, &glyph) == 0) {
        FT_Stroker_Set(stroker, in_64ths(reach), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // On success this frees the plain glyph and puts the stroked one in its place, so one
        // glyph is left to free either way.
        if (FT_Glyph_Stroke(&glyph, stroker, true) == 0)
            add_outline(library, reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, image);
    }
    FT_Done_Glyph(glyph);
    FT_Stroker_Done(stroker);
}

} // namespace

Fonts::Fonts() {
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("FreeType does not start");
}

Fonts::~Fonts() {
    // Closes the faces that were opened from the library too.
    FT_Done_FreeType(library_);
}

FT_Face Fonts::open(int face) {
    FT_Face& opened = faces_[face];
    if (!opened) {
        const auto file = program_folder() / "resources/Fonts" / face_sources[face].file;
        if (FT_New_Face(library_, file.c_str(), face_sources[face].index, &opened) != 0)
            throw std::runtime_error(fmt::format("the font {} is missing or damaged: ./run builds it", file.string()));
    }
    return opened;
}

Glyph Fonts::look_up(char32_t character, Font font, bool traditional) {
    const Face usual = noto(font, traditional);
    Glyph glyph{usual};
    // Index 0 means that a face lacks the character. Display text tries Dosis, then bold Noto,
    // then DejaVu; a later face is not even opened when an earlier one has the character. If none
    // has it, the glyph stays with the usual face.
    for (const Face face : {font == Font::Display ? Dosis : usual, usual, DejaVu})
        if (const unsigned index = FT_Get_Char_Index(open(face), character)) {
            glyph = {face, index};
            break;
        }
    FT_Face face = open(glyph.face);
    // Unscaled metrics are in font units: an advance of 500 in a face of 1000 units per em becomes
    // 0.5.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    return glyph;
}

const Glyph& Fonts::glyph(char32_t character, Font font, bool traditional) {
    // Bit 0 holds `traditional`, bits 1 and 2 the font and the rest the character, so `Font` may
    // have no value above 3. Character 65 with font 1 and traditional gives 520 + 2 + 1 = 523.
    const std::uint32_t key = character << 3 | static_cast<unsigned>(font) << 1 | traditional;
    const auto found = glyphs_.find(key);
    return found != glyphs_.end() ? found->second : glyphs_[key] = look_up(character, font, traditional);
}

// Glyphs of different faces get 0, since a face's kerning table knows only its own indices.
float Fonts::kerning(const Glyph& left, const Glyph& right) {
    FT_Face face = open(left.face);
    FT_Vector shift{};
    if (left.face == right.face && FT_HAS_KERNING(face))
        FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &shift);
    return static_cast<float>(shift.x) / face->units_per_EM;
}

GlyphImage Fonts::rasterise(int face_number, unsigned index, float size, float reach, float shift) {
    FT_Face face = open(face_number);
    // At 72 dots per inch a point is a pixel, so `size` is in pixels per em. A glyph without an
    // outline, such as a space, gives an empty image.
    if (FT_Set_Char_Size(face, 0, in_64ths(size), 72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || face->glyph->outline.n_points == 0)
        return {};
    FT_Outline& outline = face->glyph->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // An empty pixel all round keeps neighbours in the atlas from showing.
    const float margin = reach + 1;
    // The box grows outwards to whole pixels: from 1.5 to 10 with a shift of 0.25 and no reach, it
    // runs from floor(0.75) = 0 to ceil(11.25) = 12.
    const glm::ivec2 low = glm::floor(Vec2(box.xMin, box.yMin) / 64.f + Vec2(shift, 0) - margin);
    const glm::ivec2 high = glm::ceil(Vec2(box.xMax, box.yMax) / 64.f + Vec2(shift, 0) + margin);
    GlyphImage image{high - low, {low.x, high.y}};
    image.coverage.resize(static_cast<std::size_t>(image.size.x) * static_cast<std::size_t>(image.size.y));
    // FreeType draws from the bitmap's bottom left, so the box's low corner moves to 0. This
    // changes the outline in the face's slot, which `add_stroke` copies afterwards, so letter and
    // stroke line up.
    FT_Outline_Translate(&outline, in_64ths(shift) - low.x * 64, -low.y * 64);
    add_outline(library_, outline, image);
    if (reach > 0)
        add_stroke(library_, face->glyph, reach, image);
    return image;
}

} // namespace engine
