// Full breaks on the real table, as a player would make them.
#include "driver/break_trials.hpp"
#include "support/table.hpp"

namespace {

constexpr int breaks = 150;

class Breaks : public testing::TestWithParam<std::size_t> {};

// The bounds are wide: a seeded run gives the same figures every time, and they should fail only when a change to
// the physics makes the break play unlike pool, or not break the rack at all.
TEST_P(Breaks, SeldomPotTheEightAndMostlyPotABall) {
    test::Table play;
    const driver::BreakSetup& setup = driver::break_setups()[GetParam()];
    const driver::BreakFigures figures = driver::try_breaks(play.driver(), setup, breaks);
    EXPECT_LE(figures.black_potted, breaks * 6 / 100) << setup.name;
    EXPECT_GE(figures.object_potted, breaks * 55 / 100) << setup.name;
    EXPECT_LE(figures.object_potted, breaks * 97 / 100) << setup.name;
    // From some places the cue ball's way back off the rack leads into a pocket one break in five or six (16 to 19 %
    // of 2,000 in the bench), and 150 breaks scatter about that by three points either way.
    EXPECT_LE(figures.cue_potted, breaks * 25 / 100) << setup.name;
    EXPECT_GE(figures.balls_cushioned, breaks * 8) << setup.name;
}

INSTANTIATE_TEST_SUITE_P(Setups, Breaks, testing::Range<std::size_t>(0, driver::break_setups().size()));

} // namespace
