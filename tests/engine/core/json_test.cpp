#include "engine/core/json.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace engine;

std::string repeated(std::string_view piece, int times, std::string_view open, std::string_view close) {
    std::string text(open);
    for (int i = 0; i < times; ++i)
        text.append(i ? "," : "").append(piece);
    return text.append(close);
}

// Each of these is under the 4 MiB that a web reply may hold. A reader that looked back along the values read so far
// at each new one would take hours over them; one in proportion to its input takes a moment.
TEST(Json, ReadsAHugeArrayOfObjectsOrObjectOfKeysInTimeInProportionToIt) {
    constexpr int objects = 1'300'000;
    EXPECT_EQ(parse_json(repeated("{}", objects, "[", "]")).size(), objects);

    constexpr int keys = 300'000;
    std::string members = "{";
    for (int i = 0; i < keys; ++i)
        members.append(fmt::format("{}\"{}\":{}", i ? "," : "", i, i));
    const Json object = parse_json(members + "}");
    ASSERT_EQ(object.size(), keys);
    EXPECT_EQ(object.begin().key(), "0");
    EXPECT_EQ(object.at("123456"), 123456);
}

TEST(Json, RefusesNestingDeeperThanThirtyTwoAndBadText) {
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    EXPECT_EQ(parse_json(nested(32)).dump(), nested(32));
    EXPECT_THROW(parse_json(nested(33)), std::runtime_error);
    EXPECT_THROW(parse_json(std::string(100'000, '[')), std::runtime_error);
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "1 2", "{\"a\":1}x", "[\"\xff\"]"})
        EXPECT_THROW(parse_json(bad), std::exception) << bad;
}

// What is read may hold what is never logged, so the fault tells where, and quotes nothing.
TEST(Json, TellsWhereTextIsBrokenWithoutQuotingIt) {
    const std::pair<std::string, std::size_t> cases[]{
        {"", 1},
        {"[\"secret\", secret]", 12},
        {"{\"secret\" 1}", 11},
        {"[\"secret\xff\"]", 9},
        {"[\"secret\x01\"]", 9},
        {"[1e999999]", 9},
        {"{\"secret\":1}secret", 13},
    };
    for (const auto& [text, byte] : cases) {
        try {
            parse_json(text);
            ADD_FAILURE() << "taken: " << text;
        } catch (const BrokenJson& fault) {
            EXPECT_EQ(fault.byte(), byte) << text;
            EXPECT_EQ(fault.what(), fmt::format("the JSON is broken at byte {}", byte));
        }
    }
}

TEST(Json, AKeyGivenTwiceKeepsItsFirstPlaceAndLastValueOrIsRefused) {
    const std::string text = R"({"a":1,"b":{"c":[true,null,1.5,"x"]},"a":{"d":2}})";
    const Json read = parse_json(text);
    EXPECT_EQ(read.dump(), R"({"a":{"d":2},"b":{"c":[true,null,1.5,"x"]}})");
    EXPECT_EQ(parse_json(R"({"a":1,"b":{"a":2}})", RepeatedKeys::refused).dump(), R"({"a":1,"b":{"a":2}})");
    try {
        parse_json(text, RepeatedKeys::refused);
        ADD_FAILURE() << "the repeated key was taken";
    } catch (const RepeatedKey& repeat) {
        EXPECT_EQ(repeat.key(), "a");
    }
}

} // namespace
