/*
 * Checks the parser for one line of ball placements and the rule that maps a growing challenge
 * index onto a finite list of stages.
 */
#include "game/table/stage_layout.hpp"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace game;

TEST(StageLayout, ReadsALineAndRefusesAMalformedOne) {
    const auto stage = parse_stage("5,1.5,-9.92,-2|0, -3,-9.92,0.25\r");
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->size(), 2u);
    EXPECT_EQ(stage->front().number, 5);
    EXPECT_EQ(stage->back().position, Vec3(-3, -9.92f, 0.25f));

    // Refused are a line without number 0 or with nothing else, a missing field, a number outside
    // 0 to 15, a non-finite coordinate and a repeated number.
    for (const char* line : {"", "0,0,0,0", "1,0,0,0|2,1,0,1", "0,0,0,0|1,1,0", "0,0,0,0|16,1,0,1", "0,0,0,0|-1,1,0,1",
                             "0,0,0,0|1,x,0,1", "0,0,0,0|1,nan,0,1", "0,0,0,0|1,1,0,1|1,2,0,2"})
        EXPECT_FALSE(parse_stage(line)) << line;
}

TEST(StageLayout, PlayGoesRoundAgainAndNeverLeavesTheList) {
    // With 100 stages the first wrap subtracts 79, so 100 gives 21 and 178 gives 99.
    for (const auto& [index, stage] : {std::pair{99, 99}, {100, 21}, {178, 99}, {179, 21}, {257, 20}})
        EXPECT_EQ(challenge_stage(index, 100), stage) << index;
    EXPECT_FALSE(challenge_stage(1, 0));
    for (const int count : {1, 20, 21, 22, 100}) {
        for (const int index : {INT_MIN, -1, count, count + 1, INT_MAX}) {
            EXPECT_GE(challenge_stage(index, count).value(), 0);
            EXPECT_LT(challenge_stage(index, count).value(), count);
        }
    }
}

} // namespace
