/*
 * Sets a text as lines of placed glyphs. The letters are measured once, in font sizes, so that the
 * same list serves each size that lay_out_text tries. set_at breaks them into lines, fits checks
 * the result, and place turns the lines of the final setting into glyphs. Lines are spans into the
 * list of letters, which has to outlive them.
 */
#include "engine/render/text_layout.hpp"

#include "engine/core/services.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/rich_text.hpp"

#include <span>

namespace engine {

namespace {

/// Capitals, digits and Chinese characters have their middle this far above the baseline, in font sizes.
constexpr float optical_middle = 0.37f;
constexpr float fit_tolerance = 0.01f; // canvas units
constexpr float shrink_step = 0.97f;

constexpr std::u32string_view never_first = U"，。、；：？！）》〉」』】〕”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view never_last = U"（《〈「『【〔“‘([{￥¥$";

/// A character ready to be set. Its lengths are in sizes of the text's font.
struct Letter {
    char32_t code = 0;
    Glyph glyph;
    std::optional<Colour> colour;
    float size = 1;
    float advance = 0;
    float kerning = 0; ///< against the letter before
};

using Letters = std::span<const Letter>;

/// Its lengths are in sizes of the text's font.
struct TextLine {
    Letters letters;
    float width = 0;
    float height = 1;
    float middle = 0; ///< below the top of the text
};

struct Setting {
    std::vector<TextLine> lines;
    Vec2 extent{0}; ///< in canvas units
    bool splits_a_word = false;
};

bool is_blank(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

// The ranges also take in kana, CJK punctuation and fullwidth forms, so lines may break beside
// those too.
bool is_chinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF) || code >= 0x20000;
}

// A blank stays on the line it follows, so the break comes after it and not before.
bool may_break_between(char32_t before, char32_t after) {
    if (is_blank(after) || never_first.find(after) != never_first.npos || never_last.find(before) != never_last.npos)
        return false;
    // A hyphen before a digit gives no break, so "-5" and "3-5" stay whole.
    const bool hyphen = before == U'-' && (after < U'0' || after > U'9');
    return is_blank(before) || hyphen || is_chinese(before) || is_chinese(after);
}

std::vector<Letter> letters_of(std::string_view text, const TextFormat& format) {
    Fonts& fonts = service<Fonts>();
    std::vector<Letter> letters;
    for (const StyledCharacter& character : styled_characters(text, format.rich)) {
        const char32_t code = character.code == U'\t' ? U' ' : character.code;
        if (code == U'\n')
            letters.push_back({code});
        if (code < U' ')
            continue;
        // The bold tag changes only the regular font; the others stay as they are.
        const Font font = character.bold && format.font == Font::Regular ? Font::Bold : format.font;
        const Glyph& glyph = fonts.glyph(code, font, format.traditional);
        // Relative to the text's size, so tagged letters shrink along with the rest: 48 in a text
        // of 32 gives 1.5.
        const float size = character.size ? *character.size / format.size : 1;
        // Taken even across a line's start, where line_length, measure and place leave it out.
        const float kerning = letters.empty() ? 0 : fonts.kerning(letters.back().glyph, glyph);
        letters.push_back({code, glyph, character.colour, size, glyph.advance * size, kerning * size});
    }
    return letters;
}

/// How many of the letters go on a line of that width; at least one, unless the line is empty.
std::size_t line_length(Letters letters, float room) {
    // 0 means that no break has been found.
    std::size_t last_break = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == U'\n')
            return i;
        if (i > 0 && may_break_between(letters[i - 1].code, letters[i].code))
            last_break = i;
        width += letters[i].advance + (i > 0 ? letters[i].kerning : 0);
        // Blanks may hang over the edge. With room for 3 letters of width 1, "ab cd" breaks after
        // its blank and gives 3; "abcd" has no break and also gives 3, which splits the word.
        if (i > 0 && width > room && !is_blank(letters[i].code))
            return last_break > 0 ? last_break : i;
    }
    return letters.size();
}

TextLine measure(Letters letters) {
    // An empty line is one font size high; otherwise the largest letter decides, so a line of
    // small letters is lower.
    TextLine line{letters, 0, letters.empty() ? 1.f : 0.f};
    for (const Letter& letter : letters) {
        line.width += letter.advance + (&letter != letters.data() ? letter.kerning : 0);
        line.height = std::max(line.height, letter.size);
    }
    return line;
}

Letters without_trailing_blanks(Letters letters) {
    while (!letters.empty() && is_blank(letters.back().code))
        letters = letters.first(letters.size() - 1);
    return letters;
}

Setting set_at(float size, Letters rest, const TextFormat& format) {
    const bool wraps = format.wrap && format.box.x > 0;
    // The box in font sizes. Adding half the tolerance here and all of it in fits leaves slack for
    // rounding, so a line that just fills the room passes.
    const float room = wraps ? (format.box.x + fit_tolerance / 2) / size : std::numeric_limits<float>::infinity();
    Setting setting;
    for (bool more = true; more;) {
        const std::size_t length = line_length(rest, room);
        more = length < rest.size();
        const bool wrapped = more && rest[length].code != U'\n';
        // Only a wrapped line loses its trailing blanks; before a newline or at the end they still
        // move the caret.
        TextLine line = measure(wrapped ? without_trailing_blanks(rest.first(length)) : rest.first(length));
        const TextLine* above = setting.lines.empty() ? nullptr : &setting.lines.back();
        // Middles lie apart by the line height times the mean of both heights: 1 and 2 at 1.25
        // give 1.875.
        line.middle = above ? above->middle + format.line_height * (above->height + line.height) / 2 : line.height / 2;
        // Capped at the room, so that blanks hanging over the edge do not count as overflow.
        setting.extent =
            glm::max(setting.extent, Vec2(std::min(line.width, room), line.middle + line.height / 2) * size);
        setting.splits_a_word |= wrapped && !may_break_between(rest[length - 1].code, rest[length].code);
        setting.lines.push_back(line);
        // A newline is skipped. One at the very end leaves rest empty with more still true, which
        // adds an empty last line.
        rest = rest.subspan(more && !wrapped ? length + 1 : length);
    }
    return setting;
}

bool fits(const Setting& setting, Vec2 box) {
    return (box.x <= 0 || setting.extent.x <= box.x + fit_tolerance) &&
           (box.y <= 0 || setting.extent.y <= box.y + fit_tolerance);
}

void place(const TextLine& line, float align, TextLayout& layout) {
    const float middle = layout.bounds.max.y - line.middle * layout.size;
    Vec2 pen{-align * line.width * layout.size, middle - optical_middle * line.height * layout.size};
    for (const Letter& letter : line.letters) {
        if (&letter != line.letters.data())
            pen.x += letter.kerning * layout.size;
        if (!is_blank(letter.code))
            layout.glyphs.push_back(
                {letter.glyph.face, letter.glyph.index, letter.size * layout.size, pen, letter.colour});
        // Index 0 is a font's glyph for characters it lacks; each such character is noted once.
        if (letter.glyph.index == 0 && layout.missing.find(letter.code) == layout.missing.npos)
            layout.missing += letter.code;
        pen.x += letter.advance * layout.size;
    }
    // Each line overwrites this, so the last one sets the caret.
    layout.end = {pen.x, middle};
}

} // namespace

std::shared_ptr<const TextLayout> lay_out_text(std::string_view text, const TextFormat& format) {
    auto layout = std::make_shared<TextLayout>();
    // Negated so that NaN also gives an empty layout.
    if (!(format.size > 0))
        return layout;
    const std::vector<Letter> letters = letters_of(text, format);
    const float least_size = std::max(format.min_size, 1.f);
    layout->size = format.size;
    Setting setting = set_at(layout->size, letters, format);
    // A split word shrinks the text even if it fits the box. From 32 with a least size of 30, the
    // sizes are 32, 31.04, 30.11 and 30.
    while ((!fits(setting, format.box) || setting.splits_a_word) && layout->size > least_size) {
        layout->size = std::max(layout->size * shrink_step, least_size);
        setting = set_at(layout->size, letters, format);
    }
    layout->overflows = !fits(setting, format.box);
    // An extent of 200 by 40 aligned at 0.5 runs from -100 to 100 and from -20 to 20.
    layout->bounds = {-format.align * setting.extent, (1.f - format.align) * setting.extent};
    for (const TextLine& line : setting.lines)
        place(line, format.align.x, *layout);
    return layout;
}

} // namespace engine
