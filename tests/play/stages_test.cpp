// The stages and lucky layouts that the game comes with. `baize-prove` wins all of them; this wins a few.
#include "driver/proofs.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/stage_layout.hpp"
#include "support/play.hpp"

namespace {

using namespace game;

TEST(Stages, EveryOneIsDifferentAndLiesApartOnTheCloth) {
    test::Play play;
    play("enter 5 1");
    const std::vector<std::string>& lines = state().list_strLoadByRead;
    EXPECT_EQ(lines.size(), 121u);
    // A set of sets, so two stages with the same places count as equal even if their lines list
    // the balls in another order.
    std::set<std::set<std::pair<float, float>>> layouts;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const auto stage = parse_stage(line);
        ASSERT_TRUE(stage);
        std::set<std::pair<float, float>> places;
        for (const StageBall& ball : *stage) {
            // A place already on the cloth must come back from on_cloth() unchanged.
            EXPECT_EQ(on_cloth(ball.position), ball.position);
            for (const auto& [x, z] : places)
                EXPECT_GT(std::hypot(ball.position.x - x, ball.position.z - z), 2 * ball_radius);
            // Added after the distances are checked, so that each pair is measured once and no
            // ball against itself.
            places.emplace(ball.position.x, ball.position.z);
        }
        // The insertion fails if an earlier stage had the same layout.
        EXPECT_TRUE(layouts.insert(places).second);
    }
}

TEST(Stages, TheFirstNeedsOneStrokeAndClustersCushionsAndTheLastCanBeCleared) {
    // A proof that can't be found is expected to throw, so here only the number of strokes needs a
    // check.
    EXPECT_EQ(driver::prove_stage(1).strokes.size(), 1u);
    for (const int stage : {37, 53, 120})
        EXPECT_NO_THROW(driver::prove_stage(stage)) << stage;
}

TEST(Stages, TheLuckyTargetsTopTierCanBeReachedOffACushion) {
    EXPECT_EQ(driver::count_layouts().lucky_layouts, 30);
    EXPECT_NO_THROW(driver::prove_lucky_layout(17));
}

} // namespace
