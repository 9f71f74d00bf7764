// What the table does differently in a challenge, a lucky-target shot, the editor and a ranked match.
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/match_outcome.hpp"
#include "game/table/table_screens.hpp"
#include "support/table.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;

// Each test starts from a fresh table that has already entered mode 2, and then enters the mode it
// is about, so the change of mode is exercised as well.
class Modes : public testing::Test {
protected:
    Modes() { play("enter 2"); }

    // Puts the same line in the single text and in all six list entries, so a stage is laid out
    // alike whichever of the two it is read from and whichever of indices 0 to 5 is used.
    static void use_stages(const std::string& line) {
        state().str_loadFromText = line;
        state().list_strLoadByRead.assign(6, line);
    }
    static long gold() { return std::stol(state().myGold(0, false)); }

    test::Table play;
    // Entries are parted by bars, and each holds a ball's number, x, height and z. "12,2,-9.92,-1"
    // therefore puts ball 12 where place_of gives (2, -1), and a ball with no entry, such as 1, is
    // not living.
    static constexpr const char* two_balls = "0,-1,-9.92,0|8,1,-9.92,1|12,2,-9.92,-1";
};

TEST_F(Modes, AStageCostsAShotForAMissOrAScratchAndIsWonByItsLastPot) {
    use_stages(two_balls);
    play("enter 5 5");
    int shots_used = 0;
    mode_signals().stage_shot_used(state().m_cueBallController.get(), [&] { ++shots_used; });
    const long gold_before = gold();
    const int tickets = state().myTicket;
    EXPECT_EQ(play.place_of(12), Vec2(2, -1));
    EXPECT_EQ(play.ball(1)["living"], false);

    // The weak shot is the miss and uses the first shot. The second goes on the black, potted
    // together with a scratch, which costs a shot but does not lose the stage.
    play.play_shot(90, 0.05);
    EXPECT_EQ(shots_used, 1);
    EXPECT_EQ(play.pot(black_number, true)["in_hand"], true);
    EXPECT_EQ(shots_used, 2);
    EXPECT_EQ(play.pot(12, true)["won"], true) << "a scratch after the last pot changes nothing";
    EXPECT_EQ(shots_used, 2);
    EXPECT_EQ(gold(), gold_before + 5000);
    EXPECT_EQ(state().myTicket.get(), tickets + 1);
    EXPECT_EQ(state().myChallengeIndex.get(), 6);
}

TEST_F(Modes, AStageThatCannotBeReadIsLoggedAndGivesARack) {
    // The first entry is well formed and the second is not, so one bad entry spoils the whole
    // line. Ball 15 is in neither, so finding it living shows that a full rack was set instead.
    use_stages("0,-1,-9.92,0|77,oops");
    for (const char* command : {"enter 5 3", "enter 9 2000000000"}) {
        play(command);
        EXPECT_THAT(play.driver().take_logged_problems(), testing::Contains(testing::HasSubstr("malformed")));
        EXPECT_EQ(play.ball(15)["living"], true);
    }
}

TEST_F(Modes, TheEditorMovesAnyBallButNeverOffTheCloth) {
    use_stages(two_balls);
    play("enter 9 0");
    play.driver().drag(play.on_screen({1, 1}), play.on_screen({4, 3}), 0.2);
    // Only the coordinate that leaves the cloth is held back: x arrives at 4 as asked, while 3
    // becomes 2.006.
    EXPECT_EQ(play.place_of(black_number), Vec2(4, 2.006f));
    play.driver().drag(play.on_screen({-1, 0}), play.on_screen({3, 0}), 0.2);
    EXPECT_NEAR(play.place_of(0).x, 3, 1e-3);
}

TEST_F(Modes, TheLuckyShotIsUsedUpAndEachTierPaysOnce) {
    state().g_nTodayLuckyShootCount = 1;
    state().g_bIsUseDiamondReplay = true;
    play("enter 6");
    const Vec3 centre = state().list_luckyShootTargetCenter;
    const auto purse = [] { return std::array<long, 3>{gold(), state().myTicket, state().myDiamond}; };
    auto expected = purse();

    // Five radii from the centre, on the side towards the middle of the table: a centre at x = 3
    // gives 3 - 5r, and one at -3 gives -3 + 5r.
    play("place 3 {} {}", centre.x - std::copysign(5 * ball_radius, centre.x), centre.z);
    EXPECT_EQ(play.play_shot(90, 0.01)["my_turn"], false);
    EXPECT_EQ(state().g_nTodayLuckyShootCount.get(), 0);
    expected[0] += 10000;
    EXPECT_EQ(purse(), expected);

    // 6.9 radii falls in the tier that the shot at 5 has already paid. 1.9 and 3.9 bring the
    // ticket and the ten diamonds between them, 0 repeats the innermost tier and 7.1 earns
    // nothing, which leaves three rewards counted.
    for (const float radii : {6.9f, 1.9f, 3.9f, 0.f, 7.1f})
        grant_lucky_shot(centre + Vec3(0, 0, radii * ball_radius));
    expected[1] += 1;
    expected[2] += 10;
    EXPECT_EQ(purse(), expected);
    EXPECT_EQ(state().g_nTodayLuckyShootGetReawrdCount.get(), 3);
}

TEST_F(Modes, ARankedResultIsPaidAtTheTierItWasPlayedIn) {
    state().m_nMyAccountLevel = 10;
    state().m_nMyRankLevel = 4;
    state().m_nMyRankExp = 2;
    // Read before the match is entered, so the comparison spans whatever entering does to the gold
    // as well as the payment.
    const long gold_before = gold();
    play("enter 4");
    state().g_player1Win = true;
    state().m_cueBallController->checkShotResult();
    EXPECT_EQ(state().m_nMyRankLevel.get(), 5);
    EXPECT_EQ(state().m_nMyAccountExp.get(), 50);
    EXPECT_GE(gold(), gold_before + 10000);
}

} // namespace
