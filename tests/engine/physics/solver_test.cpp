/*
 * Exercises the planar ball physics at three levels: a single sweep against a wall, whole solver
 * steps, and a ball's own bounce, strike and friction. The solver tests fill its lists of balls,
 * walls and sensors, step it, and look at the contacts heard or the velocities left. Contacts name
 * balls, walls and sensors by their index, so the order in which these are listed matters.
 */
#include "engine/physics/solver.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine::physics;

constexpr double radius = 0.1647;
constexpr double step = 0.007;

// Sets the velocity but not the roll, so a test that needs a rolling ball has to set that itself.
Ball ball_at(Planar position, Planar velocity = Planar(0)) {
    return {.position = position, .velocity = velocity, .radius = radius, .mass = 0.1, .angular_drag = 0.5};
}

double degrees_of(Planar direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

// Appends whatever the callback is given, however many calls one step makes, so the result keeps
// the order in which the contacts were reported.
std::vector<Contact> run(Solver& solver, double seconds) {
    std::vector<Contact> heard;
    solver.step(seconds, [&](std::span<const Contact> contacts) {
        heard.insert(heard.end(), contacts.begin(), contacts.end());
    });
    return heard;
}

TEST(Sweep, WhatIsAlreadyTouchedCountsOnlyWhenMovedInto) {
    const Segment wall{{-1, 0}, {1, 0}};
    // The ball starts 1e-7 too close to the wall. Moving in is a touch at time 0, while moving
    // away or along it is none, or a resting ball could never leave.
    const Planar against{0, radius - 1e-7};
    EXPECT_EQ(sweep(against, {1, -1}, wall, radius).value().time, 0);
    EXPECT_FALSE(sweep(against, {1, 1}, wall, radius));
    EXPECT_FALSE(sweep(against, {1, 0}, wall, radius));
    // The corner at (2, 0) is overlapped by the same 1e-7 as the ball passes; a hit here would
    // halt balls at the joint of two walls in line.
    EXPECT_FALSE(sweep(against, {1, 0}, Segment{{2, 0}, {2, -1}}, radius)) << "it rolls past a corner in line";

    const Touch corner = sweep({3, 0}, {-2, 0}, wall, radius).value();
    // The ball touches the wall's end at x = 1 once its centre is at 1 + radius, which is 2 -
    // radius away at speed 2.
    EXPECT_NEAR(corner.time, (2 - radius) / 2, 1e-12);
    EXPECT_EQ(corner.normal, Planar(1, 0));
}

TEST(Solver, EventsOfOneStepComeInTheirTrueOrderAndNothingIsJumped) {
    Solver solver;
    // At 900 a step of 0.005 covers 4.5 units, past the sensor at 1, the ball at 2 and the wall at
    // 4. A look at the end positions alone would miss what lies between.
    solver.balls = {ball_at({2, 0}), ball_at({0, 0}, {900, 0})};
    solver.walls = {{{4, -1}, {4, 1}}};
    solver.sensors = {{{1, 0}, 0.1}};
    const std::vector<Contact> expected{
        {1, Contact::With::Sensor, 0}, {1, Contact::With::Ball, 0}, {0, Contact::With::Wall, 0}};
    EXPECT_EQ(run(solver, 0.005), expected);
    EXPECT_LT(solver.balls[0].velocity.x, 0);
}

TEST(Solver, ASensorReportsABallOnceAndOneThatIsNotSolidNever) {
    for (const bool solid : {true, false}) {
        Solver solver;
        solver.balls = {ball_at({-0.5, 0}, {3, 0})};
        solver.balls[0].solid = solid;
        solver.sensors = {{{0, 0}, 0.2}};
        std::size_t entries = 0;
        // Runs until the ball rests, so it has entered and left the sensor; the position beyond 1
        // proves the crossing.
        while (!solver.asleep())
            entries += run(solver, step).size();
        EXPECT_EQ(entries, solid ? 1u : 0u);
        EXPECT_GT(solver.balls[0].position.x, 1);
    }
}

TEST(Solver, AShockSpreadsEvenlyThroughAClusterAndKeepsItsMomentum) {
    Solver solver;
    // Balls touch at 2 * radius = 0.3294, and the rear two lie about 0.331 from the middle one, so
    // the shock has to cross small gaps within the same step.
    solver.balls = {ball_at({-0.4, 0}, {40, 0}), ball_at({0, 0}), ball_at({0.287, 0.165}), ball_at({0.287, -0.165})};
    const double energy = solver.balls[0].energy();
    EXPECT_EQ(run(solver, step).size(), 3u);

    Planar momentum{0};
    double energy_after = 0;
    for (const Ball& ball : solver.balls) {
        // The masses are equal, so the velocities can be summed in place of momentum; they start
        // at 40, and the margin of 0.1 leaves room for friction.
        momentum += ball.velocity;
        energy_after += ball.energy();
    }
    EXPECT_NEAR(momentum.x, 40, 0.1);
    EXPECT_LT(energy_after, energy);
    EXPECT_GT(solver.balls[2].velocity.y, 5);
    EXPECT_NEAR(solver.balls[2].velocity.y, -solver.balls[3].velocity.y, 0.2);
}

/// A rack as the table lays it out, with its apex at the origin and pointing at -x, and a cue ball touching the apex
/// `aside` from its middle, on the way to it at `speed`.
std::vector<Ball> struck_rack(double aside, double speed) {
    std::vector<Ball> balls;
    for (int row = 0; row < 5; ++row)
        for (int place = 0; place <= row; ++place)
            balls.push_back(ball_at({0.287f * static_cast<float>(row), (0.165f * row) - (0.33f * place)}));
    // When they touch, the centres are 2 * radius apart; with `aside` as one short side, the root
    // gives the other. The cue ball then starts 0.01 further back, so that the step itself finds
    // the hit.
    const Planar touch{-std::sqrt((4 * radius * radius) - (aside * aside)), aside};
    // Put in front, the cue ball has index 0 and the apex 1.
    balls.insert(balls.begin(), ball_at(touch - Planar(0.01, 0), {speed, 0}));
    return balls;
}

TEST(Solver, AStruckRackSendsItsMiddleBallOnAndNoFrontBallLeapingBack) {
    constexpr double speed = 72;
    constexpr std::size_t middle = 5; // the third row's, counting the cue ball first
    for (const double aside : {0.0, 0.02, -0.03}) {
        Solver solver;
        solver.balls = struck_rack(aside, speed);
        // Half steps of 0.0035 make three steps before the time passes 0.01.
        for (double time = 0; time < 0.01; time += step / 2)
            solver.step(step / 2);
        EXPECT_GT(solver.balls[middle].velocity.x, 0.01 * speed) << aside;
        for (std::size_t ball = 1; ball < solver.balls.size(); ++ball)
            EXPECT_GT(solver.balls[ball].velocity.x, -0.1 * speed) << "ball " << ball << ", " << aside << " aside";
    }
}

TEST(Solver, BallsThatWerePutInOnePlaceStillComeToRest) {
    Solver solver;
    // Two centres in one place have no line between them from which to take a contact's direction.
    solver.balls = {ball_at({-1, 0}, {5, 0}), ball_at({0, 0}), ball_at({0, 0})};
    // A fixed 20 seconds, so that balls which never settle fail the check instead of looping for
    // ever.
    for (double time = 0; time < 20; time += step)
        solver.step(step);
    EXPECT_TRUE(solver.asleep());
}

TEST(Ball, ReboundsOnTheMirrorLineUnlessItSpins) {
    Ball plain = ball_at({0, 0}, {3, -4});
    plain.roll = plain.velocity;
    plain.bounce({0, 1});
    // Only the direction is mirrored, from (3, -4) to (3, 4); the speed falls below 5.
    EXPECT_NEAR(degrees_of(plain.velocity), degrees_of({3, 4}), 1e-9);
    EXPECT_LT(glm::length(plain.velocity), 5);

    // Struck right of centre on its way along +z, it comes back further to the right.
    Ball spun = ball_at({0, 0});
    spun.strike({0, 0, 1}, {radius, 0, 0});
    const double energy = spun.energy();
    spun.bounce({0, -1});
    // Without spin it would come straight back at -90 degrees, so the spin has turned it by more
    // than 15.
    EXPECT_GT(degrees_of(spun.velocity), -75);
    EXPECT_LT(spun.energy(), energy);
}

TEST(Ball, SlidesIntoARollAtFiveSeventhsOfItsSpeedAndStopsByItself) {
    Ball ball = ball_at({0, 0}, {7, 0});
    ball.angular_drag = 0;
    ball.spin = 100;
    // The loop ends on exact equality, so rub has to set the roll to the velocity itself and not
    // just bring it near.
    while (ball.roll != ball.velocity)
        ball.rub(step);
    EXPECT_NEAR(ball.velocity.x, 5, 0.01);
    for (double time = 0; time < 20; time += step)
        ball.rub(step);
    EXPECT_TRUE(ball.asleep());
}

} // namespace
