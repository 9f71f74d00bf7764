// Random play breaks nothing: no error is logged, no purse goes below zero, there is always a way back to the lobby,
// the game starts again afterwards, and every value that it stored has the form that it reads back.
#include "engine/storage/preferences.hpp"
#include "game/state/items.hpp"
#include "game/state/stored_numbers.hpp"
#include "play/match/match.hpp"

namespace {

using namespace game;

class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, LeavesASoundProfile) {
    constexpr int visits = 4, steps = 150;
    test::Match play({.seed = GetParam()});
    std::set<std::string> screens;
    // A match holds it for long, so it is sent back to the lobby now and then.
    for (int visit = 0; visit < visits; ++visit) {
        screens.merge(play("monkey {}", steps)["screens"].get<std::set<std::string>>());
        play("homeward 400");
        const long gold = play.gold();
        EXPECT_GE(std::min<long>({gold, state().myDiamond, state().myTicket, state().myEnergy}), 0);
        play.restart();
        play("until HallUIManager");
        EXPECT_GE(play.gold(), gold) << "a spin of the wheel that was cut short is paid now, and nothing is lost";
        for (const AwardType kind : {AwardType::cue, AwardType::shoot, AwardType::inHole, AwardType::Table})
            for (Item item{kind, 0}; item.row < Item::count_of(kind); ++item.row)
                EXPECT_TRUE(!item.equipped() || item == Item::equipped_of(kind)) << item.name();
        for (const std::string& key : engine::preferences().keys_starting_with("")) {
            EXPECT_TRUE(stored_numbers::has_form(key)) << key;
            EXPECT_TRUE(stored_numbers::readable(key, *engine::preferences().find(key))) << key;
        }
    }
    EXPECT_GT(screens.size(), play("monkey 1")["screens"].size()) << "it never left the lobby";
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Values(1, 2, 3));

} // namespace
