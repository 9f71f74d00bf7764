// What the table tells the player: where a shot will go, which balls to play, and how good a pot was.
#include "driver/targets.hpp"
#include "engine/package/resources.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/pop_ups.hpp"
#include "support/table.hpp"

namespace {

using namespace game;

class Guidance : public testing::Test {
protected:
    /// The player has the solids, and balls 1 and 2 are down.
    Guidance() {
        play.enter_cleared(GameModeAiLevel);
        play.pot(1);
        play.pot(2);
        play("wait 3");
    }

    static bool shown(const std::string& target) { return driver::find_target(target) != nullptr; }

    static bool shows_lettering(const std::string& target, const std::string& name) {
        const SceneObject* picture = driver::find_target(target);
        const std::string path = LanguageManager::GetLanguageImagePath(name);
        return picture && picture->need<ui::Image>().sprite() == engine::resources().sprite(path);
    }

    test::Table play;
};

TEST_F(Guidance, OnlyABallThatMayBeHitHasLines) {
    for (const auto& [number, legal] : {std::pair(3, true), {9, false}, {black_number, false}}) {
        SCOPED_TRACE(number);
        play.clear_table();
        play("place 0 0 0");
        play("place {} 2 0", number);
        play.driver().tap(play.on_screen({2, 0}));
        EXPECT_EQ(shown("line_billiardBall"), legal);
        EXPECT_EQ(shown("line_cueAfterCollision"), legal);
        EXPECT_EQ(shown("CueBallController.obj_notTargetBall"), !legal);
        EXPECT_NEAR(state().m_cueBallController->GetCollisionPoint().x, 2 - 2 * ball_radius, 1e-3);
    }
}

TEST_F(Guidance, TheCueIsLaidOnTheNearestOwnBallInPlainSight) {
    for (const char* place : {"0 0 1", "3 1.2 1", "9 0.5 1", "4 -2 1"})
        play("place {}", place);
    CueBallController& cue_ball = *state().m_cueBallController;
    EXPECT_EQ(cue_ball.GetNearstTargetBallID(), 4);
    EXPECT_EQ(cue_ball.m_nPlayerAimBallID, 4);
    play("place 9 0 -1");
    EXPECT_EQ(cue_ball.GetNearstTargetBallID(), 3);
}

TEST_F(Guidance, APotIsRatedByItsWayToThePocket) {
    const struct {
        std::vector<const char*> places;
        double pull;
        HoleRateType rating;
    } cases[] = {{{"3 4.6 1.34", "0 3.9 0.64"}, 0.15, DirectPot},
                 {{"4 1.6 -1.66", "0 1 -2.26"}, 0.4, LongPot},
                 {{"5 4.9 1.64", "6 4.3 1.04", "0 3.6 0.34"}, 0.15, CombinationPot}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.rating);
        for (const char* place : one.places)
            play("place {}", place);
        play("shoot 45 {}", one.pull);
        play("until HoleRate 5");
        EXPECT_TRUE(shows_lettering("HoleRate.spr_mainImg", fmt::format("spr_great{}", static_cast<int>(one.rating))));
        play("settle");
        play("gone HoleRate");
    }
}

TEST_F(Guidance, ARunIsCountedAndPraisedWhenItEndsOnTheBlack) {
    for (int number = 3; number < black_number; ++number) {
        play.pot(number);
        EXPECT_EQ(state().g_nConnectingCount, number);
        EXPECT_TRUE(shown("ConnectingShow"));
    }
    EXPECT_FALSE(shown("HighRate"));
    play("place 8 4.6 1.34");
    play("place 0 3.9 0.64");
    play("shoot 45 0.15");
    play("until HighRate 5");
    EXPECT_TRUE(shows_lettering("HighRate.spr_mainImg", "spr_highRate2"));
}

} // namespace
