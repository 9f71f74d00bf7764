// What the table tells the player: where a shot will go, which balls to play, and how good a pot was.
#include "driver/targets.hpp"
#include "engine/package/resources.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/pop_ups.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "support/table.hpp"

#include <functional>
#include <ranges>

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

    // Compares the sprite itself with the one under the current language's path, so it holds in
    // whichever language the table runs. A target that isn't there gives false.
    static bool shows_lettering(const std::string& target, const std::string& name) {
        const SceneObject* picture = driver::find_target(target);
        const std::string path = LanguageManager::GetLanguageImagePath(name);
        return picture && picture->need<ui::Image>().sprite() == engine::resources().sprite(path);
    }

    test::Table play;
};

TEST_F(Guidance, OnlyABallThatMayBeHitHasLines) {
    // With the solids, 3 may be hit and the striped 9 may not. The black is refused too, since
    // solids are still left to play.
    for (const auto& [number, legal] : {std::pair(3, true), {9, false}, {black_number, false}}) {
        SCOPED_TRACE(number);
        play.clear_table();
        play("place 0 0 0");
        play("place {} 2 0", number);
        // A tap on the ball aims the cue ball at it.
        play.driver().tap(play.on_screen({2, 0}));
        EXPECT_EQ(shown("line_billiardBall"), legal);
        EXPECT_EQ(shown("line_cueAfterCollision"), legal);
        EXPECT_EQ(shown("CueBallController.obj_notTargetBall"), !legal);
        // This is the centre of the cue ball at contact, one diameter short of the object ball's
        // centre at x = 2. It is found for a forbidden ball as well.
        EXPECT_NEAR(state().m_cueBallController->GetCollisionPoint().x, 2 - 2 * ball_radius, 1e-3);
    }
}

TEST_F(Guidance, TheCueIsLaidOnTheNearestOwnBallInPlainSight) {
    // The cue ball looks along z = 1 both ways. Ball 3 is the nearer solid at 1.2, but the striped
    // 9 at 0.5 stands before it, so 4 at a distance of 2 is chosen. Once 9 has moved away, 3 wins.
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
        // All the balls here lie on the line x - z = 3.26, so a shot at 45 degrees sends each pot
        // straight along it. The long pot starts 3 further back in both x and z than the direct
        // one and gets a stronger pull. In the combination, 6 is struck first and drives 5. Each
        // case uses other balls, since the earlier ones are down.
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
        // The rating has to be gone before the next case, or the next wait for HoleRate would be
        // met by the old one.
        play("gone HoleRate");
    }
}

TEST_F(Guidance, ARunIsCountedAndPraisedWhenItEndsOnTheBlack) {
    for (int number = 3; number < black_number; ++number) {
        play.pot(number);
        // Balls 1 and 2 were potted in the constructor, so the run stands at 2 before this loop
        // and matches the ball's number from 3 to 7.
        EXPECT_EQ(state().g_nConnectingCount, number);
        EXPECT_TRUE(shown("ConnectingShow"));
    }
    EXPECT_FALSE(shown("HighRate"));
    // The black is set up for a short straight pot into the corner, which ends the run with a real
    // shot.
    play("place 8 4.6 1.34");
    play("place 0 3.9 0.64");
    play("shoot 45 0.15");
    play("until HighRate 5");
    EXPECT_TRUE(shows_lettering("HighRate.spr_mainImg", "spr_highRate2"));
}

/// How far a point lies within the cloth's edge; less than zero beyond it.
double inside_the_cloth(Vec3 point) {
    double least = INFINITY;
    for (const physics::Segment& side : cloth_edge()) {
        const physics::Planar along = glm::normalize(side.to - side.from),
                              to_point = physics::planar(point) - side.from;
        // The cross product is the signed distance from the side's line, positive to the left of
        // its direction, so the edge has to run with the cloth on its left. For a side from (0, 0)
        // towards (1, 0), the point (0.5, 0.2) gives 0.2 and (0.5, -0.2) gives -0.2. The smallest
        // value decides.
        least = std::min(least, along.x * to_point.y - along.y * to_point.x);
    }
    return least;
}

/// Each point of each line on the table, shown or not.
void expect_every_line_on_the_cloth() {
    world().root().visit([](const SceneObject& object) {
        if (const auto* line = object.get<engine::Line>()) {
            // Includes lines left over from an earlier aim, so a line that is hidden or not
            // redrawn must stay within the cloth too.
            for (const Vec3 point : line->points) {
                EXPECT_GT(inside_the_cloth(point), -1e-4) << object.path() << " at " << point.x << ", " << point.z;
            }
        }
        return true;
    });
}

TEST(Cloth, EndsAtTheNosesOfTheCushions) {
    test::Table play;
    play.enter_cleared(GameModeFreePractice);
    for (const physics::Planar corner : cloth_edge() | std::views::transform(&physics::Segment::from)) {
        // Probes a tiny ball of radius 1e-4 around the corner, at the height of the balls'
        // centres. A corner that lies further than that from every cushion finds none and fails.
        const auto near = physics::space().overlapping(physics::spatial(corner, ball_height), 1e-4f);
        EXPECT_TRUE(std::ranges::any_of(near, [](const physics::Collider* collider) { return is_cushion(*collider); }))
            << corner.x << ", " << corner.y;
    }
}

TEST(Cloth, KeepsTheLinesOfTheLongestCueWhileAimingIntoThePockets) {
    const struct {
        const char* name;
        std::optional<Vec2> ball; ///< the object ball's place; without one the cue ball itself is aimed
        Vec2 cue_ball;
        int pocket; ///< into which the ball, or the cue ball, is aimed
    } cases[] = {
        {"a corner, straight", Vec2(4.6, 1.34), {3.9, 0.64}, 0},
        {"a corner, cut", Vec2(4.6, 1.34), {3.6, 1.2}, 0},
        {"a far corner, cut", Vec2(-4.6, -2.4), {-3.5, -1.6}, 5},
        {"a corner along the cushion", Vec2(4, 2.006), {2.5, 1.3}, 0},
        {"a side pocket, straight", Vec2(0, 1.4), {0, 0.2}, 1},
        {"a side pocket, cut", Vec2(0.2, -2.5), {-0.2, -1.3}, 4},
        {"the cue ball into a corner", {}, {4.4, -2.2}, 3},
        {"the cue ball into a side pocket", {}, {0.1, 1}, 1},
    };
    test::Table play;
    play("until HallUIManager");
    GameManager& game = state();
    // The place in this list serves as the cue's row in Item. If several cues share the greatest
    // length, the first is taken.
    const auto longest = std::ranges::max_element(game.listCueAttribute, {}, &Catalogs::CueAttribute::nLineLength);
    const Item cue{AwardType::cue, static_cast<int>(longest - game.listCueAttribute.begin())};
    cue.grant();
    cue.equip();
    play.enter_cleared(GameModeFreePractice);
    play("wait 1"); // for the controls
    CueBallController& cue_ball = *game.m_cueBallController;
    const auto object_ball_line = []() -> const engine::Line& {
        return world().root().at<engine::Line>("line_billiardBall");
    };

    // The plain line has to come first: both passes share one table, and nothing here takes
    // PlusAimLength() back.
    for (const bool longer_line : {false, true}) {
        if (longer_line)
            cue_ball.script_spawn->PlusAimLength();
        for (const auto& one : cases) {
            SCOPED_TRACE(fmt::format("{}{}", one.name, longer_line ? ", with the longer line" : ""));
            // Ball 15 may still lie there from the case before, and the cases without an object
            // ball need it gone.
            play.clear_table();
            if (one.ball)
                play("place 15 {} {}", one.ball->x, one.ball->y);
            play("place 0 {} {}", one.cue_ball.x, one.cue_ball.y);
            const Vec3 pocket = cue_ball.m_ballHoles[one.pocket]->position();
            Vec3 target = pocket;
            if (one.ball) {
                const Vec3 ball{one.ball->x, ball_height, one.ball->y};
                // The cue ball must arrive one diameter behind the object ball, on the side away
                // from the pocket. With a ball at x = 4 and its pocket straight ahead along +x,
                // the target is x = 4 - 2 * ball_radius.
                target = ball - flat_direction(pocket - ball) * (2 * ball_radius);
            }
            const Vec3 aim = flat(target - cue_ball.position());

            // These are the ways in which lines come to be drawn for one aim. They hold references
            // to the current case and aim, so they are made anew for each case.
            const std::pair<const char*, std::function<void()>> aimers[] = {
                {"the player",
                 [&] {
                     cue_ball.CueRotateAccurateChange(aim);
                     // The player's aim gets a frame before its lines are read, while the
                     // computer's are read straight after the call.
                     play.driver().frame();
                     // So long a line reaches the pocket.
                     if (one.ball) {
                         EXPECT_TRUE(object_ball_line().object().shown());
                         // The end must lie on the edge itself. The check of all lines below would
                         // also accept a line that stopped short of the pocket.
                         EXPECT_NEAR(inside_the_cloth(object_ball_line().points.back()), 0, 1e-3);
                     }
                 }},
                {"the computer's search", [&] { cue_ball.targetLineRemakeByAI(aim, true); }},
                {"the computer's show", [&] { cue_ball.drawFakeAIPredictionLines(aim); }},
                {"the computer's check", [&] { cue_ball.ForAIShootCheckNeedFix(aim); }},
            };
            for (const auto& [who, aim_in] : aimers) {
                SCOPED_TRACE(who);
                aim_in();
                expect_every_line_on_the_cloth();
            }
        }
    }
}

} // namespace
