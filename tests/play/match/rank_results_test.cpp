// What the ranked result screens show of a step on the ladder, and the tier's reward.
#include "driver/targets.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/package/resources.hpp"
#include "game/state/items.hpp"
#include "match.hpp"

namespace {

using namespace game;
using std::pair;

/// The board that a target shows, as "SIZE_LIT"; empty when it is hidden.
std::string board(const std::string& target) {
    // The lit stars cannot be read directly, so the sprite is compared with each board there is,
    // from 2_0 to 5_5. A match of size 3 with two lit returns "3_2"; a sprite outside these gives
    // an empty text.
    if (const SceneObject* shown = driver::find_target(target))
        for (const int size : {2, 3, 5})
            for (int lit = 0; lit <= size; ++lit)
                if (auto name = fmt::format("{}_{}", size, lit);
                    shown->need<ui::Image>().sprite() ==
                    engine::resources().sprite("Game/RankLevelAbout/spr_star" + name))
                    return name;
    return {};
}

/// Where the shown stars that come or go lie, in stars from the middle of the board.
std::vector<float> markers(bool won) {
    // Dividing by the distance between two stars makes boards comparable: five stars lie at -2 to
    // 2, three at -1 to 1, and two at -0.5 and 0.5.
    constexpr float spacing = 104;
    std::vector<float> places;
    // A win has one marker and a defeat up to three. Hidden ones are left out, so the length of
    // the list tells how many are shown.
    for (int i = 0; i < (won ? 1 : 3); ++i)
        if (const SceneObject* marker = driver::find_target(
                won ? "RankModeWin.obj_showStarPlus" : fmt::format("RankModeLose.obj_showStarChange[{}]", i)))
            places.push_back(marker->local_position().x / spacing);
    return places;
}

TEST(RankResults, TheMarkersLieOnTheStarsGainedOrLost) {
    // After a win the board shows the stars held before, and the marker lies on the new one: level
    // 10 with none gives "5_0" and -2. After a defeat it shows what remains: level 15 with 3 loses
    // two, so one is lit and the markers lie at -1 and 0. Beyond five stars there is no board but
    // a count, 5 + 1 as "x6" or 6 - 3 as "x3".
    const struct {
        int level, stars;
        bool won;
        std::string board;
        std::vector<float> markers;
        std::string count = {};
    } cases[] = {
        {0, 0, true, "2_0", {-0.5}},    {3, 1, true, "2_1", {0.5}},       {9, 2, true, "3_2", {1}},
        {10, 0, true, "5_0", {-2}},     {30, 4, true, "5_4", {2}},        {30, 5, true, "", {-1}, "x6"},
        {0, 0, false, "2_0", {-0.5}},   {4, 2, false, "2_1", {0.5}},      {5, 1, false, "3_0", {-1}},
        {15, 3, false, "5_1", {-1, 0}}, {30, 5, false, "5_2", {0, 1, 2}}, {30, 6, false, "", {-1}, "x3"},
    };
    test::Match play;
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} stars, won {}", one.level, one.stars, one.won));
        const std::string screen = one.won ? "RankModeWin" : "RankModeLose";
        play.end_ranked(one.level, one.stars, one.won, 0.1);
        EXPECT_EQ(board(screen + ".spr_starBgOnlyStar"), one.board);
        EXPECT_EQ(markers(one.won), one.markers);
        EXPECT_EQ(play.shown(screen + ".text_starCount") ? play.text(screen + ".text_starCount") : "", one.count);
        EXPECT_EQ(play.shown(screen + ".spr_nowRankNameOnlyStar"), one.level == 30);
    }
}

TEST(RankResults, AfterADropTheVideosStarIsAddedAtTheLowerLevel) {
    test::Match play;
    // With no star to lose at level 10, the defeat leads to level 9 with two of its three stars.
    play.end_ranked(10, 0, false);
    EXPECT_EQ(board("RankModeLose.spr_rankStarBefore"), "5_0");
    EXPECT_EQ(board("RankModeLose.spr_rankStarNow"), "3_2");
    EXPECT_EQ(play.text("RankModeLose.text_rankNow"), "Silver I");
    play.watch_video("RankModeLose.btn_video");
    // The video fills the third star of level 9 and does not lift the player back to level 10.
    EXPECT_EQ(play.rank(), pair(9, 3));
    EXPECT_TRUE(play.shown("RankModeLose.obj_plusStar"));
}

TEST(RankResults, ATiersRewardIsGrantedOnceAndItsScreenWaitsForItsHint) {
    test::Match play;
    const auto coin_sounds = [] { return engine::mixer().plays["Audio/AudioGetGold"]; };
    // Two stars fill level 4, so this win leads to level 5 with one star and earns the tier's
    // reward.
    play.end_ranked(4, 2, true, 1);
    const long gold = play.gold();
    // The sum is the starting gold, twice the entry cost for the win, and the tier's 30000.
    EXPECT_EQ(gold, 50000 + 2 * state().m_nEnterCostGold + 30000);
    EXPECT_EQ(pair(state().myDiamond.get(), state().myTicket.get()), pair(10 + 30, 1 + 3));
    EXPECT_TRUE(Item::by_id(AwardType::cue, "1-6")->owned());
    // This tap comes too early and must not close the screen; the same tap one second later does.
    play("tap RankLevelUp.btn_anywhere");
    EXPECT_TRUE(play.shown("RankLevelUp"));
    play("wait 1");
    play("tap RankLevelUp.btn_anywhere");
    EXPECT_FALSE(play.shown("RankLevelUp"));
    EXPECT_EQ(coin_sounds(), 2);

    EXPECT_EQ(board("RankModeWin.spr_rankStarBefore"), "2_2");
    EXPECT_EQ(board("RankModeWin.spr_rankStarNow"), "3_1");
    play.watch_video("RankModeWin.btn_video");
    EXPECT_FALSE(play.shown("RankModeWin.obj_rankLevelUp"));
    // The video's star is the second of three at level 5, which is the middle of the board.
    EXPECT_EQ(markers(true), std::vector<float>{0});

    // The level is set back and the same step climbed again: the win still pays, but the tier does
    // not.
    play.end_ranked(4, 2, true);
    EXPECT_FALSE(play.shown("RankLevelUp"));
    EXPECT_EQ(play.gold(), gold + 2 * state().m_nEnterCostGold);
}

TEST(RankResults, AVideoMayReachATierWhoseItemStaysEquipped) {
    test::Match play;
    const Item effect = Item::by_id(AwardType::shoot, "3").value();
    effect.grant();
    effect.equip();
    // The win only fills level 9 with its third star, so it is the video's star that reaches level
    // 10 and sets off the reward.
    play.end_ranked(9, 2, true);
    play.watch_video("RankModeWin.btn_video");
    EXPECT_EQ(play.rank(), pair(10, 1));
    EXPECT_EQ(play.text("RankLevelUp.text_reward[0]"), "x50000");
    EXPECT_TRUE(effect.equipped());
}

TEST(RankResults, ATiersCueThatWasLentIsKeptForGood) {
    test::Match play;
    const Item cue = Item::by_id(AwardType::cue, "5-1").value();
    // The loan has to exist before the win, so that the tier grants a cue the player already holds
    // for a time.
    cue.lend(1, 0);
    play.end_ranked(29, 5, true);
    // The skip and the restart give the loan the chance to run out; a cue that was still only lent
    // would fail the check below.
    play("skip 7200");
    play.restart();
    play.until_lobby();
    EXPECT_TRUE(cue.owned() && !cue.lent());
}

} // namespace
