/*
 * Runs small scenes frame by frame and checks which callbacks happen, in what order and when. A
 * test behaviour writes a line to a shared diary from its callbacks and routines, and the tests
 * compare those lines after advancing the stage. Reading the diary empties it, so a check sees
 * just what was written since the last read. The last two tests measure physics steps and canvas
 * positions instead.
 */
#include "engine/templates/template.hpp"
#include "support/stage.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;

struct Diary {
    std::vector<std::string> lines;
};

void note(std::string line) {
    service<Diary>().lines.push_back(std::move(line));
}

std::vector<std::string> read_diary() {
    return std::exchange(service<Diary>().lines, {});
}

class Diarist : public Behaviour {
public:
    // Set from what start() returns. stop_itself() waits a frame before using it, because a
    // routine runs up to its first wait inside start(), before the handle can be assigned.
    RoutineHandle handle;
    int physics_steps = 0;

    Task<int> answer_later() {
        co_await seconds(0.5);
        co_return 42;
    }
    Routine ask() {
        note("asked");
        note(std::to_string(co_await answer_later()));
    }
    Routine stop_itself() {
        co_await next_frame();
        // Stopping does not cut the routine off here: it runs on to its next wait and is not
        // resumed from there, so "stopping" is written and "went on" is not.
        handle.stop();
        note("stopping");
        co_await next_frame();
        note("went on");
    }
    Routine fail(Future<std::string> reason) {
        const std::string what = co_await reason;
        throw std::runtime_error(what);
    }

private:
    void on_create() override { note("create " + object().name); }
    void on_start() override { note("start " + object().name); }
    void on_destroy() override { note("destroy " + object().name); }
    void on_physics_step() override { ++physics_steps; }
};
REGISTER_BEHAVIOUR(Diarist);

class Lifecycle : public testing::Test, public test::Stage {
protected:
    // Runs one frame and empties the diary, so that creation and start are over and do not show up
    // in what a test reads.
    Diarist& diarist() {
        auto& made = make(R"(<object name="a" behaviour="Diarist"/>)").need<Diarist>();
        frames(1);
        read_diary();
        return made;
    }
};

TEST_F(Lifecycle, CreationRunsInFileOrderAndWaitsForActivation) {
    SceneObject& top = make(R"(<object name="a" behaviour="Diarist">
        <object name="hidden" behaviour="Diarist" active="false"/><object name="b" behaviour="Diarist"/></object>)");
    EXPECT_THAT(read_diary(), ElementsAre("create a", "create b"));
    // The start callbacks wait for a frame; the second frame shows that they are not repeated.
    frames(2);
    EXPECT_THAT(read_diary(), ElementsAre("start a", "start b"));
    top.at("hidden").set_active(true);
    frames(1);
    EXPECT_THAT(read_diary(), ElementsAre("create hidden", "start hidden"));
}

TEST_F(Lifecycle, EverythingDiesWithItsOwnerAtTheEndOfTheFrame) {
    const Ref<Diarist> owner = diarist();
    Signal<> signal;
    signal(owner.get(), [] { note("signal"); });
    owner->start(owner->ask());
    owner->call_later("late", 0.2, [] { note("call"); });
    tween::scale(owner->object(), Vec3(2), 0.2f).on_complete(owner.get(), [] { note("tween"); });
    // Destruction waits for the end of the frame, so the reference still holds just below. By then
    // the routine has already written "asked"; its answer, the delayed call and the tween would
    // all fall due within the second that follows.
    owner->object().destroy();
    EXPECT_TRUE(owner);

    wait(1);
    signal.emit();
    EXPECT_THAT(read_diary(), ElementsAre("asked", "destroy a"));
    EXPECT_FALSE(owner);
    EXPECT_THROW(owner->object(), std::logic_error);
}

TEST_F(Lifecycle, AHeldSignalIsHeardOnceWhenTheLastHoldGoesAndOnlyIfItWasEmitted) {
    const Ref<Diarist> owner = diarist();
    Signal<> signal;
    signal(owner.get(), [] { note("heard"); });
    {
        const auto outer = signal.held();
        {
            const auto inner = signal.held();
            signal.emit();
            signal.emit();
        }
        // Three emissions under two holds are heard once, when the outer hold goes. The end of the
        // inner one releases nothing.
        signal.emit();
        EXPECT_THAT(read_diary(), ElementsAre());
    }
    EXPECT_THAT(read_diary(), ElementsAre("heard"));
    { const auto quiet = signal.held(); }
    signal.emit();
    EXPECT_THAT(read_diary(), ElementsAre("heard"));
}

TEST_F(Lifecycle, RoutinesAwaitEachOtherInGameTime) {
    Diarist& owner = diarist();
    world().time_scale = 2;
    owner.start(owner.ask());
    // Half a second of game time at double speed takes a quarter of a second, which is 15 frames
    // of 1/60 s, so after 14 the answer is still to come.
    frames(14);
    EXPECT_THAT(read_diary(), ElementsAre("asked"));
    frames(1);
    EXPECT_THAT(read_diary(), ElementsAre("42"));
}

TEST_F(Lifecycle, ARoutineCanStopItself) {
    Diarist& owner = diarist();
    owner.handle = owner.start(owner.stop_itself());
    frames(5);
    EXPECT_THAT(read_diary(), ElementsAre("stopping"));
}

TEST_F(Lifecycle, SwitchingOffStopsRoutinesButNotDelayedCalls) {
    Diarist& owner = diarist();
    owner.start(owner.ask());
    owner.call_later("second", 0.21, [] { note("second"); });
    // At 60 frames a second, 0.205 and 0.21 s both fall due in the 13th frame. Calls must
    // therefore run by their time and not by the order of asking, and one that is cancelled in the
    // very frame it is due must not run.
    owner.call_later("first", 0.205, [&] { note("first"), owner.cancel_calls("cancelled"); });
    owner.call_later("cancelled", 0.21, [] { note("cancelled"); });
    owner.object().set_active(false);
    wait(1);
    EXPECT_THAT(read_diary(), ElementsAre("asked", "first", "second"));
}

TEST_F(Lifecycle, WhatACallbackThrowsIsLoggedAndTheFrameGoesOn) {
    Diarist& owner = diarist();
    const Future<std::string> reason;
    owner.start(owner.fail(reason));
    owner.call_later("bad", 0, [] { throw std::runtime_error("from a call"); });
    owner.call_later("good", 0, [] { note("good"); });
    frames(1);
    // The routine is already waiting for this value and throws once it has it. The error must
    // reach the log, as the one from the delayed call did, and not the test.
    reason.resolve("from a routine");
    frames(1);
    EXPECT_THAT(errors, ElementsAre("from a call", "from a routine"));
    EXPECT_THAT(read_diary(), ElementsAre("good"));
}

TEST_F(Lifecycle, PhysicsStepsFollowTheStepAndTheTimeScale) {
    Diarist& owner = diarist();
    // The frame run by diarist() may have counted steps already. One second at double speed is 2 s
    // of game time, and 2 / 0.002 gives 1000 steps.
    owner.physics_steps = 0;
    world().physics_step = 0.002f;
    world().time_scale = 2;
    wait(1);
    EXPECT_NEAR(owner.physics_steps, 1000, 4);
}

TEST_F(Lifecycle, TheCanvasLiesFlatUnderACameraThatLooksDown) {
    Template::parse(R"(<camera euler="90 0 0" half-height="4.2"/>)", "camera")->instantiate();
    SceneObject& corner = make(R"(<object anchor="top-right" size="10"/>)");
    // Half the height is 4.2 and half the width 4.2 × 16 / 9. Seen from above, up on the screen is
    // z in the world.
    EXPECT_LT(glm::distance(corner.position(), Vec3(4.2f * 16 / 9, 0, 4.2f)), 1e-4f);
    world().camera()->set_half_height(5);
    EXPECT_LT(glm::distance(corner.screen_rect().centre(), world().screen()), 0.01f);
    corner.set_position({1, -9, 2});
    // Half the canvas height, 540 units, now spans 5 in the world, so one world unit is 108: x 1
    // gives 108 and z 2 gives 216. The -9 is depth and does not count.
    EXPECT_LT(glm::distance(Vec2(corner.local_position()), Vec2(108, 216)), 0.01f);
}

} // namespace
