// How shots behave on the real table.
#include "driver/shot_trials.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "support/table.hpp"

namespace {

using namespace game;
using driver::Json;

// The vertical part is dropped, so a comparison with Vec3(0) asks only whether the ball moves
// across the table.
Vec3 velocity_of(const Json& ball) {
    return {ball["vx"].get<float>(), 0, ball["vz"].get<float>()};
}

class Shots : public testing::Test {
protected:
    Shots() { play.enter_cleared(GameModeFreePractice); }

    template <class Condition>
    void run_until(Condition condition) {
        play.driver().run_until(condition, 10, "the shot");
    }

    test::Table play;
};

TEST_F(Shots, AnObjectBallLeavesAlongItsDrawnLine) {
    for (const double pull : {0.1, 0.5, 1.0}) {
        for (const double cut : {0, 15, 40, 65, 80}) {
            play.enter_cleared(GameModeFreePractice);
            play("place 0 -3 0");
            // The shot runs along +x, and at contact the centres are 2 * ball_radius apart. A
            // sideways offset of that length times sin(cut) therefore sets the line of centres at
            // the cut's angle: 40 degrees needs about 1.29 radii.
            play("place 1 -1.5 {}", 2 * ball_radius * std::sin(glm::radians(cut)));
            // The 40 degree cut is played with full side spin, which must not turn the object ball
            // off its line.
            play("shoot 0 {} {} 0", pull, cut == 40 ? 1 : 0);
            // Copied straight after the shot, before the balls meet, because the line on the table
            // may change once they move.
            const std::vector<Vec3> line = world().root().at<engine::Line>("line_billiardBall").points;
            run_until([&] { return velocity_of(play.ball(1)) != Vec3(0); });
            const Vec3 way = velocity_of(play.ball(1));
            // The first check holds the ball to the line the player saw, the second to the
            // geometry, so a line and a ball that were wrong together would still fail.
            EXPECT_NEAR(turn_between(line[1] - line[0], way), 0, 0.01) << cut << " degrees at " << pull;
            EXPECT_NEAR(turn_between(way, {1, 0, 0}), cut, 0.05);
        }
    }
}

/// A half-ball cut at pull 0.3, the cue ball 1.2 behind the object ball, played the same way at each heading.
class TurnedCut : public Shots {
protected:
    /// Where the cue ball runs, as turns from the shot's line: as it leaves the object ball, and once the cloth has
    /// had a quarter of a second to bend its path.
    std::pair<float, float> cue_ball_path(float heading, float height) {
        const Vec2 way = engine::heading(heading);
        const Vec3 shot{way.x, 0, way.y};
        // An offset of one radius at a contact distance of two gives sin(cut) = 0.5, which is the
        // 30 degrees of a half-ball cut.
        const Vec3 across = left_of(shot) * ball_radius;
        // Both balls are set from middle, half the lead to either side, so turning the shot keeps
        // them near the same part of the table, whatever the heading.
        const Vec3 first = middle - shot * (lead / 2), second = middle + shot * (lead / 2) + across;
        play.enter_cleared(GameModeFreePractice);
        play("place 0 {} {}", first.x, first.z);
        play("place 1 {} {}", second.x, second.z);
        play("shoot {} 0.3 0 {}", heading, height);
        run_until([&] { return velocity_of(play.ball(1)) != Vec3(0); });
        // Read in the frame in which the object ball first moves, before the cloth has had time to
        // act on the cue ball's spin.
        const float leaving = turn_between(shot, velocity_of(play.ball(0)));
        play("wait 0.25");
        return {leaving, turn_between(shot, velocity_of(play.ball(0)))};
    }

    static constexpr Vec3 middle{0, ball_height, -0.4f};
    static constexpr float lead = 1.2f;
};

TEST_F(TurnedCut, PlaysTheSameWhicheverWayItPoints) {
    struct Case {
        const char* name;
        float height; // on the spin disc
        std::pair<float, float> along_the_table;
    };
    // Without spin the path stays at 83.50 degrees. Follow bends it towards the shot's line, from
    // 82.86 to 58.39, and draw bends it back, from 111.63 to 135.77.
    const Case cases[]{
        {"stun", 0, {83.50f, 83.50f}}, {"follow", 1, {82.86f, 58.39f}}, {"draw", -1, {111.63f, 135.77f}}};
    struct Heading {
        float degrees;
        double within;
    };
    // Along the table's axes the shots play as they always have. Between them the places of the balls round so that
    // at 23, 66, 151, 252 and 335 degrees the cut comes out a hair under 30 degrees.
    constexpr double as_ever = 0.01, alike = 0.5;
    constexpr Heading headings[]{{0, as_ever}, {90, as_ever}, {180, as_ever}, {270, as_ever}, {23, alike},
                                 {45, alike},  {66, alike},   {135, alike},   {151, alike},   {212, alike},
                                 {252, alike}, {301, alike},  {335, alike}};
    for (const auto& [name, height, expected] : cases) {
        for (const auto& [heading, within] : headings) {
            const auto [leaving, later] = cue_ball_path(heading, height);
            EXPECT_NEAR(leaving, expected.first, within) << name << " at " << heading << " degrees";
            EXPECT_NEAR(later, expected.second, within) << name << " at " << heading << " degrees, later";
        }
    }
}

TEST_F(Shots, TopSpinFollowsAndBottomSpinDraws) {
    // Returns how far the cue ball has run since the contact, positive when it follows. The object
    // ball stands at x = 0, so at contact the cue ball's centre is at -2 * ball_radius, and adding
    // that length puts the contact at 0.
    const auto run_after_contact = [&](float height) {
        play.enter_cleared(GameModeFreePractice);
        state().m_cueBallController->m_bIsCollisionBall = true;
        play("place 0 -2 0.5");
        play("place 1 0 0.5");
        play("shoot 0 0.25 0 {}", height);
        run_until([&] { return play.place_of(1).x > 5; });
        return play.place_of(0).x + 2 * ball_radius;
    };
    EXPECT_GT(run_after_contact(1), 0.8);
    EXPECT_NEAR(run_after_contact(0), 0, 0.05);
    EXPECT_LT(run_after_contact(-1), -0.5);
}

TEST_F(Shots, SideSpinTurnsASquareReboundItsOwnWay) {
    for (const float side : {-1.f, 0.f, 1.f}) {
        play.enter_cleared(GameModeFreePractice);
        play("place 0 -2.5 0");
        play("shoot 90 0.4 {} 0", side);
        // The shot goes towards +z, so a negative z means that the ball has come back off the
        // cushion.
        run_until([&] { return velocity_of(play.ball(0)).z < 0; });
        const float turn = turn_between(velocity_of(play.ball(0)), {0, 0, -1});
        if (side == 0)
            EXPECT_NEAR(turn, 0, 0.001);
        else
            EXPECT_GT(turn * side, 15);
    }
}

TEST_F(Shots, AFastShotThatTouchesNothingLeavesTimeAsItWas) {
    play("place 0 0 0");
    play("shoot 90 0.01 1 0");
    // The clock runs at double speed as soon as this shot is played. That must end when the balls
    // settle, and the physics step must be back at its default too.
    EXPECT_EQ(world().time_scale, 2);
    play("settle");
    EXPECT_EQ(world().time_scale, 1);
    EXPECT_EQ(world().physics_step, engine::default_physics_step);
}

TEST_F(Shots, ABallBeyondAnyLimitIsRespottedClearOfTheOthers) {
    // One ball beyond each of the four sides: +z, -z, +x and -x.
    for (const char* place : {"1 0 4", "2 0 -5", "3 7.5 0", "4 -7.5 0"})
        play("place {}", place);
    play("wait 0.1");
    for (int number = 1; number <= 4; ++number) {
        // Each ball goes 0.4 further back than the one before, at x = 2.68, 2.28, 1.88 and 1.48,
        // so no two share a spot. In place_of() the y is the table's z.
        EXPECT_NEAR(play.place_of(number).x, 2.68 - 0.4 * (number - 1), 1e-4);
        EXPECT_EQ(play.place_of(number).y, -0.52f);
    }
}

TEST_F(Shots, PottedBallsQueueOnTheRailAndTheLastBringsANewRack) {
    for (int number = 1; number < 15; ++number)
        play.pot(number);
    play("wait 6");
    // Sorted by place, since the test doesn't ask which ball lies where in the queue. A multiset
    // keeps two balls at the same place, so an overlap shows up as a wrong distance below.
    std::multiset<float> queue;
    for (int number = 1; number < 15; ++number) {
        EXPECT_EQ(play.place_of(number).x, 6.4f);
        queue.insert(play.place_of(number).y);
    }
    // The queue starts at z = -3.45 and each ball touches the next, one diameter further on: the
    // third lies at -3.45 + 4 * ball_radius.
    for (int ahead = 0; const float z : queue)
        EXPECT_NEAR(z, -3.45 + 2 * ball_radius * ahead++, 1e-4);
    play.audit("rail");
    play.pot(15);
    play("wait 3");
    EXPECT_EQ(play.ball(1)["living"], true);
    EXPECT_GT(play.place_of(1).x, 2.6);
}

TEST_F(Shots, TheHardestShotsKeepToTheLawsOfMotion) {
    const driver::TrialFigures figures = driver::try_hard_shots(play.driver(), 60);
    EXPECT_EQ(figures.escapes, 0);
    EXPECT_EQ(figures.missed_contacts, 0);
    EXPECT_EQ(figures.lost_exits, 0);
    EXPECT_EQ(figures.energy_gains, 0);
    EXPECT_LT(figures.longest_seconds, 12);
}

TEST(Replay, TheSameSeedGivesTheSameFrameBitForBit) {
    const auto frame_with = [](std::uint64_t seed) {
        // Each call builds a new table, so nothing but the seed can make two runs differ. The dump
        // covers the third shot, which is played from wherever the first two left the balls.
        test::Table play({.seed = seed});
        play("enter 2");
        play.play_shot(0, 1);
        play.play_shot(140, 0.8, {0.5, -0.5});
        return play.play_shot(250, 0.6).dump();
    };
    const std::string first = frame_with(7);
    EXPECT_EQ(frame_with(7), first);
    // Without this check, a game that took no notice of its seed would pass as well.
    EXPECT_NE(frame_with(8), first);
}

} // namespace
