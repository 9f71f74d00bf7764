/*
 * Plays set positions against the computer opponent and checks what it does with the cue. A
 * typical test enters a match, hands the table to player 2 with a few balls laid out, lets the
 * game run until the strike and often until rest, then reads the controller and the rack. Nearly
 * everything passes through the shared state() and the controller it points to, so a match must be
 * entered before a position is laid out. Two tests stand apart: one checks the angle helpers
 * without a table, the other plays complete frames by autoplay.
 */
#include "game/state/game_manager.hpp"
#include "game/table/ai_player.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "game/table/remaining_balls.hpp"
#include "support/play.hpp"

namespace game {
namespace {

// A ball's spot on the plane of the table; number 0 is the cue ball.
struct Place {
    int number;
    float x, z;
};

/// A frame in which the opponent has one stripe left, the 9. The balls that a test does not place stay in the rack.
class Opponent : public testing::Test {
protected:
    static constexpr int target = 9;

    // Looks the controller up at each call, so a test that enters a second match gets the new
    // table's objects. It needs a match that has been entered.
    static CueBallController& cue() { return *state().m_cueBallController; }
    static PutBallsForStartScript& rack() { return *cue().script_spawn; }

    void enter(int level) {
        play("enter 0 {}", level);
        // Against a player who always wins, only levels 0 and 1 err.
        state().myWinRound = state().myTotalRound.get();
        // These settings put the frame past its break with the groups chosen. Player 1 has the
        // solids, so the opponent has the stripes, and its list of balls left is cut to the target
        // alone.
        state().m_bIsServeFreeState = false;
        state().playersHaveHitTypes = true;
        state().g_nPlayer1OwnSolid = 1;
        cue().m_ballInHoleUIController->onTableBallIndexRight = {target};
    }

    static void lay_out(std::initializer_list<Place> places) {
        for (const auto& [number, x, z] : places)
            rack().ball(number).place({x, ball_height, z});
    }

    // Passes the turn by way of a foul. The in-hand flag is written after the change of turn,
    // because a foul gives ball in hand, and the balls are laid last, so that their places hold
    // whatever the change did to the cue ball.
    static void hand_over(std::initializer_list<Place> places, bool in_hand = false) {
        state().g_bHasFault = true;
        cue().checkPlayerNeedChange();
        state().g_bIsCueBallFree = in_hand;
        lay_out(places);
    }

    void await_strike() {
        play.driver().run_until([] { return cue().m_bBallNowMoving; }, 60, "the strike");
    }
    // Comes after await_strike: the same flag is also clear before the strike, so without that
    // wait this one would end at once.
    void await_rest() {
        play.driver().run_until([] { return !cue().m_bBallNowMoving; }, 30, "rest");
    }

    test::Play play;
};

// The angle is that of the reversed direction, counted from +x towards +z. Directions with z at or
// above 0 give 180 to 360, those with both x and z negative give 0 to 90, and the rest of negative
// z gives -270 to -180. For example, (3, 0, -3) reversed is (-3, 0, 3), at 135 degrees, reported
// as 135 - 360 = -225.
TEST(AimAngles, PointBackAlongTheirDirectionFromEachOfThreeRanges) {
    const std::pair<Vec3, float> cases[]{{{1, 0, 0}, 180},  {{0, 0, 2}, 270},   {{-1, 0, 0}, 360},
                                         {{-1, 0, -1}, 45}, {{0, 0, -1}, -270}, {{3, 0, -3}, -225}};
    for (const auto& [direction, angle] : cases) {
        EXPECT_NEAR(aim_angle(direction), angle, 1e-3);
        // An angle carries no length, so the way back is compared with the unit vector: (0, 0, 2)
        // returns as (0, 0, 1).
        EXPECT_NEAR(glm::distance(aim_direction(angle), normalised(direction)), 0, 1e-5);
    }
}

// The line from the cue ball through the target would reach only z = 1.26 at x = -5.3, while the
// corner lies near z = 2, so a full hit misses and the ball has to be cut.
TEST_F(Opponent, CutsABallInAndKeepsTheTable) {
    enter(5);
    hand_over({{0, -1.5f, 0.2f}, {target, -4, 0.9f}});
    await_strike();
    await_rest();
    EXPECT_FALSE(rack().ball(target).m_bBallLiving);
    EXPECT_EQ(state().g_nNowShootPlayerID, 2);
}

TEST_F(Opponent, CountsAsAPotOnlyAnOpenLineOfALegalBall) {
    enter(5);
    hand_over({{0, -3, -0.27f}, {target, -4, 0.73f}});
    // Runs one aim through the controller as the opponent does. The flag is cleared first, so a
    // true left by the aim before cannot count for this one.
    const auto pots = [](Vec3 direction) {
        state().m_bCanShootBallInHole = false;
        cue().InitHitPosition();
        cue().targetLineRemakeByAI(direction, true);
        cue().CheckBallCanInHole(direction, aim_angle(direction));
        return state().m_bCanShootBallInHole;
    };
    // The exact line from the cue ball to the target, (-4, 0.73) - (-3, -0.27), which runs on into
    // the corner.
    const Vec3 straight_in{-1, 0, 1};
    EXPECT_TRUE(pots(straight_in));
    EXPECT_FALSE(pots({0, 0, -1})) << "at a cushion, with the last aim's line still in the fields";
    // Over the 1.41 between the balls, 5 degrees moves the contact by about 0.12.
    EXPECT_FALSE(pots(turned(straight_in, 5))) << "wide of the pocket";
    lay_out({{1, -4.7f, 1.6f}});
    EXPECT_FALSE(pots(straight_in)) << "blocked";
    // Ball 1 is taken out of the way and the black gets the target's old spot, so the line is open
    // again and only the legality of the ball differs.
    lay_out({{1, 0, 1}, {target, 0, -2}, {black_number, -4, 0.73f}});
    EXPECT_FALSE(pots(straight_in)) << "the black, before it is due";
}

// The balls lie on a 45 degree line to the corner, with about 4 units left for the target to run,
// and enter makes level 0 err.
TEST_F(Opponent, SpoilsALongPotAtALowLevelButStillHitsTheBall) {
    enter(0);
    hand_over({{0, -1.5f, -1.77f}, {target, -2.5f, -0.77f}});
    play.driver().run_until([] { return state().m_bCanShootBallInHole; }, 5, "a pot line");
    play("wait 0.55");
    // Read before the strike, to have the pot line that the direction really played is measured
    // against.
    const float true_line = cue().f_inholeAngle;
    await_strike();
    const float error = std::abs(turn_between(aim_direction(true_line), cue().lastShotDirection));
    EXPECT_GT(error, 1);
    // The error is at most 5 degrees; the rest allows for rounding.
    EXPECT_LT(error, 5.001);
    EXPECT_EQ(cue().m_nPlayerAimBallID, target);
}

TEST_F(Opponent, KicksOutOfASnookerButNotAcrossAMiddlePocket) {
    enter(3);
    // Off either long cushion the way would end on the nose of a middle pocket.
    lay_out({{0, -1.5f, 0}, {1, 0, 0}, {target, 2.1f, 0}});
    // Halfway from x = -1.5 to 2.1 is 0.3, close to the middle pockets at the centre of the long
    // sides.
    EXPECT_EQ(cue().CheckKuReboundForKickTargetBall({target}), no_aim_angle);

    hand_over({{0, -4, 0}, {1, -3.5f, 0}, {target, -1, 0}});
    await_strike();
    // The kick aims at the target's mirror image in the cushion. Ball centres stop at z = 2.006,
    // so the image of (-1, 0) lies at z = 4.012, which is 3 along and 4.012 across from the cue
    // ball.
    EXPECT_NEAR(turn_between(cue().lastShotDirection, {3, 0, 4.012f}), 0, 0.01);
    await_rest();
    // The target has left its spot by more than a radius, so the kick reached it.
    EXPECT_GT(glm::distance(rack().position_of(target), Vec3(-1, ball_height, 0)), ball_radius);
}

// Three balls hem the cue ball in at the short cushion, and ball 1 covers the straight way to the
// target.
TEST_F(Opponent, StrikesFromWhereTheCueBallLiesWhenItFindsNoWayAtAll) {
    enter(3);
    hand_over({{0, -5.25f, -0.5f}, {1, -4.9f, -0.5f}, {2, -5.1f, -0.17f}, {3, -5.1f, -0.83f}, {target, -1, -0.5f}});
    await_strike();
    EXPECT_EQ(cue().m_nPlayerAimBallID, 1);
    // Checked as the balls begin to move, so a larger distance would mean that the cue ball had
    // been put elsewhere.
    EXPECT_LT(glm::distance(cue().position(), Vec3(-5.25f, ball_height, -0.5f)), 0.5f);
}

TEST_F(Opponent, LinesUpAStraightPotWithBallInHand) {
    enter(5);
    hand_over({{0, 4, 1.5f}, {target, -4, -2}}, true);
    play("wait 1");
    const Vec3 ball = rack().position_of(target);
    // Zero degrees would be a dead straight pot; up to 10 are allowed.
    EXPECT_NEAR(turn_between(ball - cue().position(), cue().m_holeCheckPos[5]->position() - ball), 0, 10);
    await_strike();
    EXPECT_EQ(cue().m_nPlayerAimBallID, target);
}

TEST_F(Opponent, KeepsTheCueBallOnThePotLineWhenItPushesItClear) {
    enter(5);
    // The line into the corner pocket runs some 40 degrees off the table's axes.
    hand_over({{target, -4, -2}}, true);
    const Vec3 ball = rack().position_of(target);
    const Vec3 line = flat(cue().m_holeCheckPos[5]->position() - ball);
    int pushed = 0;
    for (int search = 0; search < 200; ++search) {
        ASSERT_EQ(cue().CheckSuitCueBallPosition(), target);
        const Vec3 behind = ball - cue().position();
        ASSERT_NEAR(turn_between(behind, line), 0, 0.01) << "search " << search;
        // Unpushed, the cue ball lies a whole number of radii behind the ball.
        const float radii = glm::length(behind) / ball_radius;
        // Counts a search as pushed when the distance is not a whole number of radii: 7.00 is not
        // counted, 7.40 is.
        pushed += std::abs(radii - std::round(radii)) > 0.01f;
    }
    // Without a minimum, the loop could pass without ever having met a pushed ball.
    EXPECT_GT(pushed, 5);
}

TEST_F(Opponent, AlwaysPutsTheCueBallOnTheClothAndClear) {
    enter(3);
    state().playersHaveHitTypes = false;
    // The fixed seed gives the same 500 layouts in each run.
    engine::Random random(7);
    int placed = 0;
    for (int layout = 0; layout < 500; ++layout) {
        for (int number = 0; number < ball_count; ++number) {
            // Crowded into one corner, and many of them against the cushions.
            const Vec3 wanted = on_cloth({random.real(2.5f, 5.8f), 0, random.real(-0.5f, 2.5f)});
            // Keeps the layout itself free of overlaps, so that one found afterwards comes from
            // the search.
            rack().ball(number).place(rack().clear_place(wanted, number));
        }
        const Vec3 before = cue().position();
        cue().CheckSuitCueBallPosition();
        // An unmoved cue ball means that the search placed nothing, so there is nothing to check.
        if (cue().position() == before)
            continue;
        ++placed;
        // on_cloth leaves a point alone only if it already lies within the cloth.
        ASSERT_EQ(cue().position(), on_cloth(cue().position()));
        ASSERT_TRUE(rack().is_clear(cue().position(), cue_ball_number));
    }
    EXPECT_GT(placed, 100);
}

TEST_F(Opponent, LeavesTheCueAloneOnceItsTimeIsUp) {
    // In the search, while it turns the cue, and with the shot already ordered.
    for (const float limit : {0.3f, 1.2f, 2.f}) {
        SCOPED_TRACE(limit);
        enter(0);
        const float usual_limit = std::exchange(state().playerLimitTime, limit);
        hand_over({{0, -3, -0.27f}, {target, -4, 0.73f}});
        // The short limit has done its work once the turn has begun. Left in place, it would also
        // end the player's turn during the wait of 6 and change the table that is compared.
        state().playerLimitTime = usual_limit;
        play.driver().run_until([] { return cue().m_bIsMyTurn; }, 3, "the time-out");
        play("wait 0.3");
        const auto snapshot = [] { return std::tuple(cue().obj_cue->rotation(), cue().lastShotDirection); };
        const auto aim = snapshot();
        const auto table = play("table");
        // Long enough for a search, a turn of the cue or a strike left over from the opponent's
        // turn to show itself.
        play("wait 6");
        EXPECT_TRUE(snapshot() == aim);
        EXPECT_EQ(play("table"), table);
        EXPECT_FALSE(state().m_bCanShootBallInHole);
    }
}

TEST_F(Opponent, BreaksFromItsPractisedSpotOnlyFromLevelFive) {
    for (const auto& [level, z] : {std::pair(4, -0.52f), std::pair(5, -2.94f)}) {
        // Who breaks varies, so the match is entered again until it is the opponent.
        do
            play("enter 1 {}", level);
        while (state().g_nNowShootPlayerID != 2);
        await_strike();
        // Level 4 breaks from the long centre line at z = -0.52. The margin covers what the cue
        // ball has rolled when the strike is noticed.
        EXPECT_NEAR(cue().position().z, z, 0.2f);
        await_rest();
        EXPECT_TRUE(cue().m_bIsCollisionBall);
        EXPECT_FALSE(state().playersHaveHitTypes);
    }
}

TEST(Autoplay, PlaysAFrameToItsEndTheSameWayForTheSameSeed) {
    // Each call builds a game of its own, so nothing but the seed can make two frames differ.
    const auto frame = [](std::uint64_t seed) {
        test::Play play({.seed = seed});
        play("enter 0 4");
        return play("autoplay");
    };
    const driver::Json first = frame(3);
    // Exactly one of the two is set, so the frame did end and has one winner.
    EXPECT_TRUE(first["won"] != first["lost"]);
    EXPECT_EQ(frame(3), first);
    EXPECT_NE(frame(4), first);
}

} // namespace
} // namespace game
