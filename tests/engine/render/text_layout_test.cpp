/*
 * Lays out short strings and checks the numbers that come back: line breaks, fitted size, bounds,
 * glyph colours and chosen faces. Nothing is drawn; the tests read the returned layout directly.
 * Expected positions follow from Chinese characters being as wide as the text size.
 */
#include "engine/core/services.hpp"
#include "engine/render/text_layout.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;

class TextSetting : public testing::Test {
    Services services_;
};

/// How many glyphs each line has.
std::vector<int> lines_of(const TextLayout& layout) {
    // Y points up, so the negated pen height puts the top line first in the map. Spaces and empty
    // lines have no glyphs and leave no entry: "a\n\nb c" gives 1 and 2.
    std::map<float, int> by_depth;
    for (const PlacedGlyph& glyph : layout.glyphs)
        ++by_depth[-glyph.pen.y];
    std::vector<int> counts;
    counts.reserve(by_depth.size());
    for (const auto& [depth, count] : by_depth)
        counts.push_back(count);
    return counts;
}

// A comma may not begin a line, so 四 moves down with it, and an opening bracket may not end one. A
// number moves down whole, as 1000 does, but eight zeros alone are wider than the box and are
// split after six.
TEST_F(TextSetting, BreaksLinesWhereAReaderExpects) {
    // The box has room for four Chinese characters, or about seven Latin ones.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"一二三四五六", {4, 2}}, {"一二三四，五", {3, 3}}, {"一二三「四」", {3, 3}}, {"a 一二三四五", {4, 2}},
        {"pot the ball", {6, 4}}, {"一二三1000", {3, 4}},   {"a\n\nb c", {1, 2}},     {"00000000", {6, 2}}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(lines_of(*lay_out_text(text, {.box = {128, 0}, .wrap = true})), lines) << text;
}

TEST_F(TextSetting, ShrinksToFitAndTellsWhenItCannot) {
    // Four characters in a width of 120 leave 30 for each, so 40 must shrink to just about 30.
    // With a least size of 36 they need 144 and overflow.
    const auto fitted = lay_out_text("一二三四", {.size = 40, .min_size = 20, .box = {120, 40}});
    EXPECT_FALSE(fitted->overflows);
    EXPECT_THAT(fitted->size, testing::AllOf(testing::Gt(29), testing::Le(30)));
    EXPECT_TRUE(lay_out_text("一二三四", {.size = 40, .min_size = 36, .box = {120, 40}})->overflows);
    EXPECT_TRUE(lay_out_text("一\n二", {.box = {120, 40}})->overflows);

    const auto word = lay_out_text("Champion", {.size = 40, .min_size = 20, .box = {150, 200}, .wrap = true});
    EXPECT_EQ(lines_of(*word), std::vector{8}) << "a word shrinks before it is split";
}

TEST_F(TextSetting, AlignsEachLineAboutTheOrigin) {
    const auto layout = lay_out_text("一二\n三", {.size = 40, .align = {1, 1}, .line_height = 1.5f});
    // The origin is the top right corner. Two characters of 40 make the width 80; the second line
    // starts 1.5 × 40 = 60 lower and is 40 high, which makes 100. The end lies halfway up that
    // line, at -80.
    EXPECT_EQ(layout->bounds, (Rect{{-80, -100}, {0, 0}}));
    EXPECT_FLOAT_EQ(layout->glyphs[2].pen.x, -40);
    EXPECT_EQ(layout->end, Vec2(0, -80));
}

TEST_F(TextSetting, ReadsTagsAndLeavesOtherBracketsAlone) {
    const auto layout = lay_out_text("<color=#F00>a<size=64><color=#00F>b</color></size>c</color>d", {});
    ASSERT_EQ(layout->glyphs.size(), 4u);
    EXPECT_EQ(layout->glyphs[1].colour, Colour::hex("#00F"));
    EXPECT_EQ(layout->glyphs[1].size, 64);
    EXPECT_EQ(layout->glyphs[2].colour, Colour::hex("#F00"));
    EXPECT_EQ(layout->glyphs[3].colour, std::nullopt);
    // A closing tag is dropped even without its opening one, but a size that is not a number stays
    // as text.
    EXPECT_EQ(without_tags("<b>1</b> < 2 <size=x> <3</color>"), "1 < 2 <size=x> <3");
    EXPECT_EQ(lay_out_text("<b>", {.rich = false})->glyphs.size(), 3u);
}

TEST_F(TextSetting, FallsBackThroughTheFacesAndKerns) {
    const auto mixed = lay_out_text("A球✖\U0010FFF0", {.font = Font::Display});
    EXPECT_EQ(std::set({mixed->glyphs[0].face, mixed->glyphs[1].face, mixed->glyphs[2].face}).size(), 3u);
    EXPECT_TRUE(mixed->missing == U"\U0010FFF0");
    // Both calls ask for the same code point, so a different glyph index shows that the
    // traditional form was chosen.
    EXPECT_NE(lay_out_text("骨", {})->glyphs[0].index, lay_out_text("骨", {.traditional = true})->glyphs[0].index);

    const auto width = [](const char* text) { return lay_out_text(text, {.font = Font::Display})->bounds.size().x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.1f);
}

} // namespace
