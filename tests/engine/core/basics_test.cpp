/*
 * Pins down the conventions of the core helpers for rotations, random whole numbers, UTF-8, number
 * parsing and colours. The tests share no state, and each compares a helper with fixed expected
 * values or with its own inverse.
 */
#include "engine/core/colour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;

TEST(Rotations, ACueLyingFlatPointsAlongItsAngleAndReadsBackAsYaw) {
    for (const float angle : {0.f, 0.01f, 37.f, 180.f, 271.5f}) {
        const Quat rotation = from_euler({90, 0, angle});
        EXPECT_LT(glm::distance(rotation * Vec3(1, 0, 0), Vec3(heading(angle).x, 0, heading(angle).y)), 1e-6f);
        // The angle comes back as a yaw counted the other way, so 37 reads as 323. Zero is set
        // apart because it reads as 0 and not 360.
        EXPECT_LT(glm::distance(to_euler(rotation), Vec3(90, angle == 0 ? 0 : 360 - angle, 0)), 1e-3f) << angle;
    }
    EXPECT_LT(glm::distance(to_euler(from_euler({20, 300, 45})), Vec3(20, 300, 45)), 1e-3f);
}

TEST(Random, WholeNumbersCoverTheirRangeButNotItsEnd) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i)
        drawn.insert(random.integer(-2, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1, 2));
    // An empty range gives its start instead of failing.
    EXPECT_EQ(random.integer(4, 4), 4);
}

TEST(Strings, BrokenUtf8IsToldAndBecomesReplacementCharacters) {
    EXPECT_EQ(encode_utf8(decode_utf8("a台球🎱")), "a台球🎱");
    EXPECT_TRUE(is_utf8("a台球🎱\uFFFD"));
    // Cut short, overlong, a surrogate, past the last character, a byte that no character starts with.
    for (const char* broken : {"a\xE5\x8F", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(is_utf8(broken)) << broken;
    // The literal is split because the "a" would otherwise be taken as another digit of the escape
    // before it. A character cut short becomes one replacement, and the three bytes after the "a"
    // become two.
    EXPECT_EQ(decode_utf8("\xE5\x8F"
                          "a\xC0\x80\xFF"),
              U"\uFFFDa\uFFFD\uFFFD");
}

TEST(Strings, OnlyAWholeFiniteNumberIsRead) {
    EXPECT_EQ(parse_number<float>("-1.5"), -1.5f);
    for (const char* junk : {"", "1,5", "2x", "nan", "inf", " 1"})
        EXPECT_FALSE(parse_number<float>(junk)) << junk;
    // A number too large for the type is refused, not clamped.
    EXPECT_FALSE(parse_number<int>("99999999999"));
    EXPECT_EQ(Colour::parse("#ff000000"), (Colour{1, 0, 0, 0}));
    EXPECT_FALSE(Colour::parse("#ff00zz"));
}

} // namespace
