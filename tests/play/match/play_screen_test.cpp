// The controls and displays round the table.
#include "driver/targets.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/package/resources.hpp"
#include "game/match/ui_manager.hpp"
#include "game/table/power_slider.hpp"
#include "match.hpp"

namespace {

using namespace game;

// Plays real pointer strokes, drags and taps on the controls round the table and checks the cue,
// the spin, the aim, the clock and the trays. The shared helpers reach the live slider and cue
// ball through the game's state, so a table must have been entered before they are used. Many
// tests first enter a cleared table and then read the state between short waits, because a stroke,
// the cue's travel and the balls' motion follow one another in time.
class PlayScreen : public testing::Test {
protected:
    static myNewSlider& slider() { return *UIManager::Instance()->spr_myNewSlider; }
    static CueBallController& cue_ball() { return *state().m_cueBallController; }
    // The counts run on through a whole test, over several tables, so callers compare with an
    // earlier count or expect the running total.
    static int times_played(const std::string& sound) { return engine::mixer().plays["Audio/" + sound]; }

    /// Presses on the slider and lets go at the last of the points.
    void stroke(std::initializer_list<Vec2> points) {
        engine::Input& input = world().input();
        // The press lands just inside the start of the slider, so that it takes hold with almost
        // no pull.
        input.pointer_down(slider().pull_point(0.01f));
        // The pauses give the game time to see each point as a separate move; without them a
        // detour could go unnoticed.
        for (const Vec2 point : points) {
            play("wait 0.02");
            input.pointer_move(point);
        }
        // The list must not be empty, as its last point is read here.
        input.pointer_up(std::rbegin(points)[0]);
        play("wait 0.02");
    }

    /// The balls whose icons are in one side's tray.
    static std::vector<int> tray(const char* side) {
        // An icon is known by being the same sprite as the one the resources hold for a ball.
        // Empty slots are skipped, so the list follows the slots without gaps.
        std::vector<int> balls;
        for (int slot = 0; slot < 7; ++slot)
            if (const SceneObject* icon =
                    driver::find_target(fmt::format("InHoleBallUIController.ballPos{}[{}]", side, slot)))
                for (int ball = 1; ball < ball_count; ++ball)
                    if (icon->need<ui::Image>().sprite() ==
                        engine::resources().sprite(fmt::format("Balls/icon_{}", ball)))
                        balls.push_back(ball);
        return balls;
    }

    test::Table play;
};

TEST_F(PlayScreen, OnlyTheBreakHasThePowerCurve) {
    // On the break, a power of 198 out of 220 gives 0.42 * 198.5 * 1.2 * 1.12, about 112, while
    // 200 gives only about 94, as the factor 1.2 has ended by then. At 219 another formula lifts
    // it to about 229. With a total of 300, or after the break, that curve is absent, and the 1.12
    // belongs to the break alone.
    const struct {
        int total, power;
        bool after_the_break;
        double strength;
    } cases[] = {{220, 198, false, 0.42 * 198.5 * 1.2 * 1.12},
                 {220, 200, false, 0.42 * 200.5 * 1.12},
                 {220, 219, false, (0.33 * 0.42 * 219.5 + 174) * 1.12},
                 {300, 260, false, 0.42 * 260.5 * 1.12},
                 {220, 219, true, 0.42 * 219.5}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.power);
        play.enter_cleared(GameModeFreePractice);
        // One shot uses up the break.
        if (one.after_the_break)
            play.hit(1);
        // The player's power is shifted by the missing difference, so that the slider's total
        // becomes the case's round number. It has to be in place before the stroke, whose share is
        // worked out from it.
        state().m_nCuePower += one.total - static_cast<int>(slider().m_fTotalCueFouce);
        slider().TestForSetMaxCue();
        // The extra half aims at the middle of a unit, so rounding cannot tip the shown number to
        // its neighbour.
        stroke({slider().pull_point((static_cast<float>(one.power) + 0.5f) / static_cast<float>(one.total))});
        EXPECT_NEAR(cue_ball().m_fCueMoveDistance, one.strength, 0.05);
        // A power of 200 is shown as 230; the other cases show their own number.
        EXPECT_EQ(play("text myNewSlider.text_powerValue")["text"], std::to_string(one.power == 200 ? 230 : one.power));
        // The strength is known on release, but the balls start only when the cue arrives, between
        // about 0.2 and 0.3 seconds later.
        play("wait 0.2");
        EXPECT_EQ(play("table")["moving"], false) << "the cue is still on its way";
        play("wait 0.1");
        EXPECT_EQ(play("table")["moving"], true);
    }
}

TEST_F(PlayScreen, APullThatLeavesItsSideOrGoesBackUpPlaysNothing) {
    // With 1 stored the slider is on the right, with 0 on the left. The share in inwards() is
    // measured from the slider's own edge: on a screen 1000 wide, 0.31 means x = 690 on the right
    // and 310 on the left.
    for (const int right : {1, 0}) {
        play("set qv_dorvu_shoot_left {}", right);
        play.enter_cleared(GameModeFreePractice);
        const Vec3 cue = cue_ball().obj_cue->position();
        const Vec2 half = slider().pull_point(0.5f);
        const auto inwards = [&](float share) {
            return Vec2(world().screen().x * (right ? 1 - share : share), half.y);
        };
        // Coming back to the slider does not revive a pull that has once gone too far inwards.
        stroke({half, inwards(0.31f), half});
        stroke({half, slider().pull_point(-0.1f)});
        play("wait 0.5");
        EXPECT_EQ(play("table")["moving"], false);
        EXPECT_EQ(play.text("myNewSlider.text_powerValue"), "0");
        // The cue has to be back where it was, or the next stroke would start from a wrong place.
        EXPECT_LT(glm::distance(cue_ball().obj_cue->position(), cue), 1e-4);

        // Just short of the limit the stroke still counts, which places that limit between 0.29
        // and 0.31 of the width.
        stroke({half, inwards(0.29f)});
        play("wait 0.3");
        EXPECT_EQ(play("table")["moving"], true);
    }
}

TEST_F(PlayScreen, TheSpinDiscFollowsThePointerToItsRimAndIsResetByAShot) {
    play.enter_cleared(GameModeFreePractice);
    const Vec2 centre = world().screen() / 2.f;
    // The spin is kept as a direction and a share of the rim, so their product is compared; the
    // vertical part is stored a second time and must agree.
    const auto expect_spin = [](Vec2 spin) {
        EXPECT_LT(glm::distance(Vec2(state().m_vec3SidePlus) * state().m_fSidePlusPercent, spin), 1e-3);
        EXPECT_NEAR(state().m_fLowShotPercent, spin.y, 1e-3);
    };
    play("tap UIManager.btn_selectSide");
    play("wait 0.4");
    // The drag ends beyond the rim, and the spin is held at its full value of 1.
    play.driver().drag(centre, centre - Vec2(0, 320), 0.2);
    expect_spin({0, -1});
    play("tap MyShootSide.btn_leftMax");
    expect_spin({-1, 0});
    // Starting away from the point, a drag moves it by the distance travelled and does not jump to
    // the pointer. The 145 units are half the radius of 290, so the spin goes from -1 to -0.5.
    play.driver().drag(centre + Vec2(600, 300), centre + Vec2(745, 300), 0.2);
    expect_spin({-0.5f, 0});
    play("tap MyShootSide.btn_resetSide");
    expect_spin({0, 0});
    play.driver().tap(centre + Vec2(0, 145));
    play("tap MyShootSide.btn_sureSide");
    expect_spin({0, 0.5f});
    // The small marker on the play screen repeats the offset that was chosen on the disc.
    EXPECT_NEAR(driver::need_target("UIManager.spr_shootPoint").local_position().y, 145, 0.1);

    stroke({slider().pull_point(0.1f)});
    play("wait 0.3");
    play("settle");
    expect_spin({0, 0});
    EXPECT_EQ(driver::need_target("UIManager.spr_shootPoint").local_position(), Vec3(0));
}

TEST_F(PlayScreen, TheFineWheelTurnsTheAimAFifthOfADegreeToAUnitAndTicks) {
    for (const int right : {1, 0}) {
        play("set qv_dorvu_shoot_left {}", right);
        play.enter_cleared(GameModeFreePractice);
        const Vec3 aim = cue_ball().lastShotDirection;
        // Read anew for each side, because the ticks of the first pass are still counted in the
        // second.
        const int ticks = times_played("AudioGear");
        // The wheel lies opposite the slider, so its place changes with the setting too.
        const Vec2 rim(right ? 40 : world().screen().x - 40, world().screen().y / 2);
        // Multiplying by the zoom turns two units into screen distance, which at a fifth of a
        // degree each gives the expected 0.4.
        play.driver().drag(rim, rim - Vec2(0, 2 * world().view().zoom), 0.1);
        EXPECT_NEAR(turn_between(cue_ball().lastShotDirection, aim), 0.4, 0.01);
        EXPECT_GT(times_played("AudioGear"), ticks);
    }
}

TEST(PlayScreenShapes, TheSliderAndTheWheelClearTheRailsOnEveryScreen) {
    // The outer edges of the side rails, in world units: the cushions' faces, their depth and the rail.
    constexpr float left_rail = -6.21f, right_rail = 6.23f;
    for (const auto& [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
        test::Table play({.width = width, .height = height});
        play("until HallUIManager");
        play.enter_cleared(GameModeAiLevel);
        // The rails are brought into screen coordinates, so they can be compared with the
        // controls' rectangles on each shape.
        const float left = test::Table::on_screen({left_rail, 0}).x, right = test::Table::on_screen({right_rail, 0}).x;
        const engine::Rect slider = driver::need_target("UIManager.spr_myNewSlider").screen_rect();
        const engine::Rect wheel = driver::need_target("UIManager.spr_accurateRotate").screen_rect();
        EXPECT_GT(slider.min.x, right) << width << "x" << height;
        EXPECT_LT(wheel.max.x, left) << width << "x" << height;
        EXPECT_GT(left, 0) << "the table fits across";
    }
}

TEST_F(PlayScreen, APocketsRatingStaysOnTheTableClearOfThePlayersBar) {
    play.enter_cleared(GameModeAiLevel);
    UIManager& screen = *UIManager::Instance();
    const auto& pockets = screen.g_listHolePosInScreen;
    ASSERT_EQ(pockets.size(), 6u);
    // Strict bounds between the lower and the upper row of pockets mean that a rating must be
    // moved inwards from its pocket.
    const auto [lowest, highest] = std::ranges::minmax(pockets | std::views::transform(&Vec2::y));
    for (std::size_t pocket = 0; pocket < pockets.size(); ++pocket) {
        screen.ShowHoleRate(static_cast<int>(pocket), 0);
        const float y = driver::need_target("HoleRate").local_position().y;
        EXPECT_GT(y, lowest) << pocket;
        EXPECT_LT(y, highest) << pocket;
        // The next rating has the same name, so the old one must be gone before it is looked up.
        play("gone HoleRate");
    }
}

TEST_F(PlayScreen, TheClockCountsTheLastTenSecondsAloudAndClosesAnOpenSpinDisc) {
    play.enter_cleared(GameModeLocalDouble);
    const int shooter = state().g_nNowShootPlayerID;
    // Either player may break, and each has a badge on his own side.
    const char* badge = shooter == 1 ? "UIManager.spr_leftTimeLimit" : "UIManager.spr_righttTimeLimit";
    play("until {} 60", badge);
    EXPECT_EQ(play.text(badge), "10");
    play("tap UIManager.btn_selectSide");
    play("wait 0.4");
    // A spin is left chosen but not confirmed, so the time-out has something to discard.
    play("tap MyShootSide.btn_downMax");
    // Together with the earlier waits this stays just under ten seconds, and the next second goes
    // past them.
    play("wait 9.3");
    EXPECT_EQ(state().g_nNowShootPlayerID, shooter);
    play("wait 1");
    // The players are 1 and 2, so 3 less one of them gives the other.
    EXPECT_EQ(state().g_nNowShootPlayerID, 3 - shooter);
    EXPECT_EQ(times_played("AudioTimeCount"), 10);
    EXPECT_FALSE(play.shown(badge) || play.shown("MyShootSide"));
    EXPECT_EQ(state().m_fSidePlusPercent, 0);

    play.enter_cleared(GameModeFreePractice);
    play("wait 90");
    EXPECT_EQ(times_played("AudioTimeCount"), 10) << "practice has no clock";
}

TEST_F(PlayScreen, ATimeOutDisarmsAStrokeThatWasReleasedButNotStruck) {
    play.enter_cleared(GameModeLocalDouble);
    const int shooter = state().g_nNowShootPlayerID;
    play("until {} 60", shooter == 1 ? "UIManager.spr_leftTimeLimit" : "UIManager.spr_righttTimeLimit");
    // The stroke is released just before time runs out, while the cue needs longer than that to
    // reach the ball.
    play("wait 9.8");
    stroke({slider().pull_point(0.8f)});
    // If the release had not registered, the checks below would pass without testing a stroke at
    // all.
    ASSERT_FALSE(state().hasCueInMyHand);
    play("wait 1");
    const driver::Json table = play("table");
    EXPECT_EQ(table["moving"], false);
    EXPECT_EQ(table["shooter"], 3 - shooter);
    EXPECT_EQ(table["my_turn"], true);
}

TEST_F(PlayScreen, TheTraysShowEachSidesBallsAndThenTheBlack) {
    play.enter_cleared(GameModeAiLevel);
    // This ball leaves the table open but is gone, so 3 is missing from the right tray later.
    play.pot(3);
    EXPECT_TRUE(tray("Left").empty()) << "the table is open";
    play.pot(10);
    EXPECT_EQ(tray("Left"), (std::vector{9, 11, 12, 13, 14, 15}));
    EXPECT_EQ(tray("Right"), (std::vector{1, 2, 4, 5, 6, 7}));
    // With the whole group down, only the black is left to show.
    for (const int ball : {9, 11, 12, 13, 14, 15})
        play.pot(ball);
    EXPECT_EQ(tray("Left"), std::vector{8});
}

TEST_F(PlayScreen, TwoPlayersTakeTurnsToBreak) {
    play("enter 3");
    // Four frames let each player break twice, so a single lucky change of turn is not enough.
    for (int frame = 0; frame < 4; ++frame) {
        const int breaker = state().g_nNowShootPlayerID;
        UIManager::Instance()->restartGame();
        play("wait 0.2");
        EXPECT_EQ(state().g_nNowShootPlayerID, 3 - breaker);
    }
}

TEST(SpinPicker, OnALongScreenItsArrowsPassTheEdgeOnlyOnTheirWayIn) {
    test::Match play({.width = 2340, .height = 1080});
    play.enter_cleared(GameModeFreePractice);
    play("tap UIManager.btn_selectSide");
    play("wait 0.15"); // the opening swells past its size for a moment
    play.audit();
    play("wait 1");
    // The first look catches the disc while it opens, and this one after it has come to rest.
    play.audit();
}

} // namespace
