// The rules of eight-ball, each in a shot that is really played.
#include "driver/targets.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "support/table.hpp"

namespace {

using namespace game;
using driver::Json;

// Both sides play on the same device, so my_turn is true whichever of them is to shoot.
void expect_turn(const Json& table, int shooter, bool in_hand) {
    EXPECT_EQ(table["shooter"], shooter);
    EXPECT_EQ(table["in_hand"], in_hand);
    EXPECT_EQ(table["my_turn"], true);
}

class Rulings : public testing::Test {
protected:
    /// Two players, the left one to shoot, the break played and the table open.
    Rulings() { new_frame(); }

    // The first shooter varies, so the frame is entered again until it is the left player. Ball 1
    // goes down on the break, which leaves 2 to 7 as the solids still to pot.
    void new_frame() {
        do
            play.enter_cleared(GameModeLocalDouble);
        while (play("table")["shooter"] != 1);
        const Json table = play.pot(1);
        EXPECT_EQ(table["group"], 0) << "the break chooses no group";
        expect_turn(table, 1, false);
    }

    // Starts at 2, since the break took ball 1. The first pot gives the shooter the solids and
    // each one keeps the turn, so the black is due afterwards.
    void clear_solids() {
        for (int number = 2; number < black_number; ++number)
            play.pot(number);
    }

    test::Table play;
};

// The scratch on ball 9 passes the turn with the table still open, so it is player 2 who claims
// the solids with ball 2. Missing with ball 3 brings player 1 back, who then owns the stripes and
// stays on with ball 10.
TEST_F(Rulings, TheFirstCleanPotAfterTheBreakChoosesTheGroups) {
    EXPECT_EQ(play.pot(9, true)["group"], 0) << "not with a scratch";
    const Json table = play.pot(2);
    EXPECT_EQ(table["group"], 2) << "the right player took the solids";
    expect_turn(table, 2, false);
    expect_turn(play.hit(3), 1, false);
    expect_turn(play.pot(10), 1, false);
}

// All three balls lie on one 45 degree line, x - z = 3.26, with ball 9 nearest the corner, so ball
// 2 drives it in and follows.
TEST_F(Rulings, PottingOneOfEachLeavesTheTableOpen) {
    play("place 9 5.28 2.02");
    play("place 2 3.6 0.34");
    play("place 0 3 -0.26");
    const Json table = play.play_shot(45, 0.2);
    ASSERT_EQ(table["balls"][9]["living"], false);
    ASSERT_EQ(table["balls"][2]["living"], false);
    EXPECT_EQ(table["group"], 0);
    expect_turn(table, 1, false);
}

// Each foul hands the table over, so the shooter expected alternates 2, 1, 2, 1, 2, and every
// block relies on the ones before it.
TEST_F(Rulings, EachFoulGivesTheOtherSideBallInHand) {
    ASSERT_EQ(play.pot(2)["group"], 1);
    {
        SCOPED_TRACE("the other group first");
        expect_turn(play.hit(9), 2, true);
    }
    {
        SCOPED_TRACE("the black first");
        expect_turn(play.hit(black_number), 1, true);
    }
    {
        SCOPED_TRACE("a scratch comes back on the centre spot");
        expect_turn(play.pot(3, true), 2, true);
        EXPECT_EQ(play.place_of(0), Vec2(0, -0.52f));
    }
    {
        SCOPED_TRACE("no ball at all");
        expect_turn(play.play_shot(90, 0.03), 1, true);
        EXPECT_EQ(play.place_of(0), Vec2(-2.9f, -0.52f));
    }
    {
        SCOPED_TRACE("no cushion after the contact; the head spot is taken");
        play("place 4 -2.9 -0.52");
        play("place 5 1 0");
        play("place 0 0.5 0");
        // Ball 4 holds the head spot, and the shot is too soft to carry ball 5 to a cushion.
        expect_turn(play.play_shot(0, 0.03), 2, true);
        // Ball 5 has moved, so there was a contact and this is not the foul of hitting no ball.
        EXPECT_GT(play.place_of(5).x, 1.05);
        // With its spot taken, the cue ball goes 0.4 further back: -2.9 - 0.4 = -3.3.
        EXPECT_NEAR(play.place_of(0).x, -3.3, 1e-4);
    }
}

TEST_F(Rulings, PottingOnlyTheOtherSidesBallEndsTheTurn) {
    play.pot(2);
    // Ball 9 waits in the mouth of the corner on the potting line, so ball 3 knocks it in and
    // stays out itself.
    play("place 9 5.2 1.94");
    const Json table = play.pot(3);
    ASSERT_EQ(table["balls"][9]["living"], false);
    ASSERT_EQ(table["balls"][3]["living"], true);
    EXPECT_EQ(table["shooter"], 2);
}

// Won and lost are told from the left player's side, so an early black by the right player counts
// as won.
TEST_F(Rulings, TheBlackWinsOnlyLastAndCleanly) {
    EXPECT_EQ(play.pot(black_number)["lost"], true) << "on an open table";

    new_frame();
    play.pot(2);
    EXPECT_EQ(play.pot(black_number)["lost"], true) << "too early";

    new_frame();
    // Hitting ball 2 without potting it passes the turn to the right player.
    play.hit(2);
    EXPECT_EQ(play.pot(black_number)["won"], true) << "too early, by the right player";

    new_frame();
    clear_solids();
    const Json scratched = play.pot(black_number, true);
    EXPECT_EQ(scratched["lost"], true) << "with a scratch";
    EXPECT_EQ(scratched["won"], false);

    new_frame();
    clear_solids();
    // The black stands in the mouth of the corner. With the solids gone, ball 9 is a wrong first
    // contact, and it knocks the black in.
    play("place 8 5.2 1.94");
    EXPECT_EQ(play.pot(9)["lost"], true) << "off a wrong ball";

    new_frame();
    clear_solids();
    const Json table = play.pot(black_number);
    EXPECT_EQ(table["won"], true);
    EXPECT_EQ(table["my_turn"], false);
    // The tally runs over all six frames: the left player won the third and the last, the right
    // player the other four.
    EXPECT_EQ(state().m_nLocalDoubleLeftWin, 2);
    EXPECT_EQ(state().m_nLocalDoubleRightWin, 4);
}

TEST_F(Rulings, ATimeOutDropsWhateverWasInHand) {
    const auto time_out = [&](int next) {
        play.driver().run_until([&] { return state().g_nNowShootPlayerID == next; }, 60, "the time-out");
    };
    engine::Input& input = world().input();
    const Vec2 grip = driver::need_target("myNewSlider").screen_rect().centre();
    input.pointer_down(grip);
    input.pointer_move(grip - Vec2(0, 100));
    // The slider is still held down when the turn changes, and is let go only afterwards.
    time_out(2);
    input.pointer_up(grip - Vec2(0, 100));
    play("wait 1");
    EXPECT_EQ(play("table")["moving"], false) << "the pulled stroke is not played for the other side";
    expect_turn(play("table"), 2, true);

    input.pointer_down(play.on_screen(play.place_of(0)));
    input.pointer_move(play.on_screen({1, 1}));
    time_out(1);
    // The finger goes on dragging after the time-out. The ball must ignore that and return to the
    // head spot for the other side.
    input.pointer_move(play.on_screen({2, 1}));
    input.pointer_up(play.on_screen({2, 1}));
    play("wait 1");
    EXPECT_EQ(play.place_of(0), Vec2(-2.9f, -0.52f));
    expect_turn(play.pot(2), 1, false);
}

TEST(Outcome, IsGrantedOnceHoweverOftenItIsChecked) {
    test::Table play;
    play.enter_cleared(GameModeAiLevel);
    const long gold = std::stol(state().myGold(0, false));
    for (int number = 1; number <= black_number; ++number)
        play.pot(number);
    // Judges the finished frame a second time; the wait then gives a second payment time to arrive
    // before the sums are read.
    state().m_cueBallController->checkShotResult();
    play("wait 60");
    EXPECT_EQ(std::stol(state().myGold(0, false)), gold + 4000);
    EXPECT_EQ(state().m_nMyAccountExp.get(), 20);
    EXPECT_EQ(state().myWinRound.get(), 1);
    EXPECT_EQ(state().myTotalRound.get(), 1);
    EXPECT_EQ(state().g_nMaxWinStreak.get(), 1);

    play.enter_cleared(GameModeAiLevel);
    EXPECT_EQ(play.pot(black_number)["lost"], true) << "the black on the break";
    EXPECT_EQ(state().g_nNowWinStreak.get(), 0);
    // The loss ends the streak but leaves the gold where the win had put it.
    EXPECT_EQ(std::stol(state().myGold(0, false)), gold + 4000);
}

} // namespace
