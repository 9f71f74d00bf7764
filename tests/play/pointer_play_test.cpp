// Playing with nothing but the pointer, in each screen shape and with the slider on either side.
#include "driver/targets.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "support/table.hpp"

namespace {

using namespace game;

// One window size together with the side on which the stroke slider lies.
struct Seat {
    int width, height;
    bool slider_on_left;
};

class PointerPlay : public testing::TestWithParam<Seat> {
protected:
    // The stored value runs against the field: 0 puts the slider on the left, 1 on the right. It
    // is set before a test enters a table.
    PointerPlay() { play("set qv_dorvu_shoot_left {}", GetParam().slider_on_left ? 0 : 1); }

    void drag_on_table(Vec2 from, Vec2 to) { play.driver().drag(play.on_screen(from), play.on_screen(to), 0.2); }
    // The turn from the +x direction: 0 along the table, 90 straight towards +z.
    static float aim() { return turn_between(state().m_cueBallController->lastShotDirection, {1, 0, 0}); }

    // Grips the slider near its top and draws it down by the given share of its height, so a pull
    // of 0.2 ends at 0.8. Letting go plays the shot.
    void stroke(float pull) {
        const engine::Rect slider = driver::need_target("myNewSlider").screen_rect();
        EXPECT_EQ(slider.centre().x < world().screen().x / 2, GetParam().slider_on_left);
        play.driver().drag(slider.point({0.5f, 0.98f}), slider.point({0.5f, 1 - pull}), 0.2);
        play("wait 0.3");
    }

    test::Table play{{.width = GetParam().width, .height = GetParam().height}};
};

TEST_P(PointerPlay, PlacesAimsAndPotsInEveryKindOfGame) {
    for (const int mode : {GameModeFreePractice, GameModeLocalDouble, GameModeAiLevel}) {
        SCOPED_TRACE(mode);
        play.enter_cleared(mode);
        // The goal lies beyond both limits, so x stops at the head string and z at the cushion.
        drag_on_table(play.place_of(0), {1, 2.8f});
        EXPECT_EQ(play.place_of(0), Vec2(head_string_x, 2.006f)) << "the break is played from behind the line";
        drag_on_table(play.place_of(0), {-4, 0.75f});
        play("place 1 -4.8 1.54");

        play.driver().tap(play.on_screen({-4, 2}));
        EXPECT_NEAR(aim(), 90, 0.01);
        // Seen from the cue ball at (-4, 0.75), the finger sweeps from 0 to 90 degrees. Three
        // tenths of that is 27, added to the 90 that the tap had set.
        drag_on_table({-2, 0.75f}, {-4, 2.5f});
        EXPECT_NEAR(aim(), 117, 0.01) << "a drag turns the cue by three tenths of its sweep";
        play.driver().tap(play.on_screen({-4.8f, 1.54f}));
        play("wait 3.5");
        play.audit(fmt::format("table-{}-{}", mode, GetParam().slider_on_left ? "left" : "right"));

        stroke(0.2f);
        const driver::Json table = play("settle");
        EXPECT_EQ(table["balls"][1]["living"], false);
        EXPECT_EQ(table["my_turn"], true);

        const Vec2 rest = play.place_of(0);
        // After a clean pot the turn goes on without ball in hand, so outside practice this drag
        // must leave the cue ball where it is.
        drag_on_table(rest, {0, 0});
        EXPECT_EQ(play.place_of(0) != rest, mode == GameModeFreePractice)
            << "only practice has the ball always in hand";
    }
}

// Both balls are put back on a 45 degree line into the corner for each pot. The solids go first
// and the black last, so the frame may be won at number 8 and no sooner.
TEST_P(PointerPlay, WinsAFrameAgainstTheOpponent) {
    play.enter_cleared(GameModeAiLevel);
    for (int number = 1; number <= black_number; ++number) {
        play("place {} 4.6 1.34", number);
        play("place 0 3.9 0.64");
        play.driver().tap(play.on_screen(play.place_of(number)));
        stroke(0.15f);
        ASSERT_EQ(play("settle")["won"], number == black_number) << number;
    }
    play("until CongratulationWin");
}

TEST_P(PointerPlay, ABallInHandStopsShortOfAnother) {
    play.enter_cleared(GameModeFreePractice);
    play("place 1 -4 -0.52");
    // The drag ends on the very centre of ball 1. The cue ball must stop on the near side, at
    // least the clearance away but still close to it.
    drag_on_table(play.place_of(0), {-4, -0.52f});
    EXPECT_GE(play.place_of(0).x, -4 + ball_clearance);
    EXPECT_LT(play.place_of(0).x, -3.5);
}

TEST_P(PointerPlay, TheControlsAreDeadInTheOpponentsTurn) {
    play.enter_cleared(GameModeAiLevel);
    // The player lets the clock run out, which gives the table to the opponent without a shot.
    play.driver().run_until([] { return state().g_nNowShootPlayerID == 2; }, 60, "the time-out");
    play("wait 0.3");
    const Vec2 cue_ball = play.place_of(0);
    // Tries both controls, the ball in hand and the slider, before the opponent has struck.
    drag_on_table(cue_ball, {0, 1});
    stroke(0.8f);
    EXPECT_EQ(play("table")["moving"], false);
    EXPECT_EQ(play.place_of(0), cue_ball);
}

// Three proportions, each with the slider on both sides.
INSTANTIATE_TEST_SUITE_P(Table, PointerPlay,
                         testing::Values(Seat{1280, 720, false}, Seat{1280, 720, true}, Seat{2340, 1080, false},
                                         Seat{2340, 1080, true}, Seat{1024, 768, false}, Seat{1024, 768, true}),
                         [](const testing::TestParamInfo<Seat>& seat) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique, as in 1280x720_left.
                             return fmt::format("{}x{}_{}", seat.param.width, seat.param.height,
                                                seat.param.slider_on_left ? "left" : "right");
                         });

} // namespace
