// The rules that many screens share.
#include "engine/core/clock.hpp"
#include "engine/storage/preferences.hpp"
#include "game/state/clocks.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/rank_ladder.hpp"
#include "game/state/room_rewards.hpp"
#include "support/bare_game.hpp"
#include "support/time_zone.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using engine::preferences;
using engine::seconds_per_hour;
using engine::wall_clock;
using testing::ElementsAre;

class Rules : public test::BareGame {
protected:
    static constexpr Item first_cue{AwardType::cue, 0}, gift_cue{AwardType::cue, 11};

    // Moves the clock by the difference, which may be negative, so tests can also set it back. The
    // text must parse, as the result is used unchecked.
    static void set_clock(const char* time) {
        wall_clock().advance(*engine::DateTime::parse(time) - wall_clock().now());
    }

    Behaviour& screen = world().create("screen").add<Behaviour>();
};

// A grant gives an item without equipping it, and granting the equipped item again does not take
// it off. Equipping another takes the former off but leaves it owned. The code after a kind's last
// item belongs to no item, so the kinds do not run into one another.
TEST_F(Rules, OneItemOfAKindIsEquippedAndAGrantLeavesItSo) {
    for (const AwardType kind : {AwardType::cue, AwardType::shoot, AwardType::inHole, AwardType::Table}) {
        const Item former{kind, 2}, last{kind, Item::count_of(kind) - 1};
        former.equip();
        grant_reward(last.code(), 1);
        EXPECT_TRUE(last.owned() && !last.equipped());
        last.equip();
        grant_reward(last.code(), 1);
        EXPECT_TRUE(last.equipped() && former.owned() && !former.equipped());
        EXPECT_EQ(Item::equipped_of(kind), last);
        EXPECT_FALSE(Item::by_code(last.code() + 1));
    }
}

TEST_F(Rules, ALentCueIsExtendedAndThenTakenBack) {
    gift_cue.lend(24, 0);
    gift_cue.equip();
    wall_clock().advance(seconds_per_hour);
    // Adds to the end of the running loan, not to the present time: the cue is lent for 24 h 30
    // min in all from the first call. The clock is then set to the last second of that.
    gift_cue.lend(0, 30);
    set_clock("2025-06-11 12:29:59");
    state().CheckTimeCueOver(-1);
    EXPECT_THAT(state().g_nListTimeCueIndex, ElementsAre(gift_cue.row));
    // The lent cue is left out of this rank; the next test, where the same cue is owned for good,
    // gets "b".
    EXPECT_EQ(state().g_strHighestNoTimeLimitCueRank, "d");

    wall_clock().advance(1);
    // The loan is over at the very second it ends. The cue was in use, so the first one is
    // equipped in its place.
    state().CheckTimeCueOver(gift_cue.row);
    EXPECT_FALSE(gift_cue.owned() || gift_cue.lent());
    EXPECT_TRUE(first_cue.equipped() && state().g_nListTimeCueIndex.empty());
    EXPECT_EQ(state().g_nNewPlayerPackageCueOver, 1);
}

// The grant stands between two loans: it must end the one that is running and keep the later one
// from starting a new term. Otherwise the cue would be gone after the two hours.
TEST_F(Rules, ACueThatIsGrantedForGoodNeverExpires) {
    gift_cue.lend(0, 30);
    gift_cue.equip();
    gift_cue.grant();
    gift_cue.lend(0, 30);
    wall_clock().advance(2 * seconds_per_hour);
    state().CheckTimeCueOver(-1);
    EXPECT_TRUE(gift_cue.equipped() && !gift_cue.lent());
    EXPECT_EQ(state().g_strHighestNoTimeLimitCueRank, "b");
}

// The stored text is moved as it stands if it is a date, and becomes "0" if not. The old key goes
// in both cases, so the move is not repeated.
TEST_F(Rules, TheGiftTimeOfAnOlderVersionIsMovedIfItCanBeRead) {
    for (const auto& [old, moved] : {std::pair{"last week", "0"}, {"2025-06-11 08:00:00", "2025-06-11 08:00:00"}}) {
        preferences().set("qv_rh5w_new_user_cue_time", old);
        EXPECT_EQ(state().UserGetLimitCueTime(gift_cue.row), moved);
        EXPECT_FALSE(preferences().has("qv_rh5w_new_user_cue_time"));
    }
}

TEST_F(Rules, TheRankLadderStepsByStarsAndLevels) {
    using RankLadder::lose, RankLadder::win;
    using Rank = std::pair<int, int>; // level and stars
    // A win on a full level opens the next with one star: level 0 is full at two stars, level 9 at
    // three and level 29 at five. Level 30 is the top and goes on gathering stars. A loss never
    // goes below level 0 with no stars, and higher up it can cost more than one star, as from (24,
    // 2) to (24, 0).
    const std::tuple<Rank, RankLadder::Step (*)(), Rank> steps[]{
        {{0, 1}, win, {0, 2}},    {{0, 2}, win, {1, 1}},    {{5, 2}, win, {5, 3}},    {{9, 3}, win, {10, 1}},
        {{29, 5}, win, {30, 1}},  {{30, 5}, win, {30, 6}},  {{0, 0}, lose, {0, 0}},   {{5, 0}, lose, {4, 1}},
        {{14, 1}, lose, {14, 0}}, {{15, 1}, lose, {14, 4}}, {{24, 2}, lose, {24, 0}}, {{25, 0}, lose, {24, 2}}};
    for (const auto& [before, step, after] : steps) {
        std::tie(state().m_nMyRankLevel, state().m_nMyRankExp) = before;
        step();
        EXPECT_EQ(Rank(state().m_nMyRankLevel, state().m_nMyRankExp), after) << testing::PrintToString(before);
    }
}

TEST_F(Rules, ATiersRewardIsDueAndPaidOnce) {
    // Puts the player back on the same step each time, so the second win would earn the reward
    // again if it were not marked as taken.
    const auto reach_second_tier = [] {
        state().m_nMyRankLevel = 4;
        state().m_nMyRankExp = 2;
        return RankLadder::win();
    };
    EXPECT_TRUE(reach_second_tier().tier_reward_due());
    RankLadder::take_tier_reward(1);
    RankLadder::take_tier_reward(1);
    EXPECT_FALSE(reach_second_tier().tier_reward_due());
    // The 50000 that a new game starts with and a single payment of 30000; a second payment would
    // show here.
    EXPECT_EQ(state().myGold(0, false), "80000");
    EXPECT_TRUE(Item::by_id(AwardType::cue, "1-6")->owned());
}

TEST_F(Rules, WhatTheCatalogsPromiseFromTheRankLadderIsWhatItsTiersGive) {
    for (int tier = 1; tier <= RankLadder::last_tier; ++tier)
        RankLadder::take_tier_reward(tier);
    for (int code = 0; code < 4000; ++code) {
        const auto item = Item::by_code(code);
        // Checks both ways: an item that is promised but not given fails, and so does one that is
        // given but not promised. Codes without an item are passed over.
        EXPECT_TRUE(!item || item->owned() == (item->price().type == ItemPriceType::RankReward)) << code;
    }
}

TEST_F(Rules, WhatTheCatalogsPromiseFromTheVenueIsWhatItsRoomsGive) {
    for (int room = 2; room <= DefineData::room_count; ++room)
        GetDataByID::GetData(room).grant_all();
    for (int code = 0; code < 4000; ++code) {
        const auto item = Item::by_code(code);
        EXPECT_TRUE(!item || item->owned() == (item->price().type == ItemPriceType::VenueReward)) << code;
    }
    // Asking for a room that does not exist gives data without an item and logs one error, which
    // is taken out of the list here.
    EXPECT_FALSE(GetDataByID::GetData(11).item);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("找不到ID为11的数据！"));
}

TEST_F(Rules, OneGrantOfExperienceCanRaiseSeveralLevels) {
    // 130 of the 135 points go on reaching level 2, and the other 5 stay towards the next.
    grant(AwardType::exp, 135);
    EXPECT_EQ(state().m_nMyAccountLevel, 2);
    EXPECT_EQ(state().m_nMyAccountExp, 5);
    // With no screen listening, the flag keeps the news of the rise for later. Once a hook is
    // connected it is called instead, twice for the one grant below, and the flag stays down.
    EXPECT_TRUE(std::exchange(state().g_bNeedShowLevelUp, false));

    int shown = 0;
    state().hooks.account_level_rose(&screen, [&] { ++shown; });
    grant(AwardType::exp, 3495);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(state().g_bNeedShowLevelUp);
}

TEST_F(Rules, ShotValuesAddUpTheCueTheLevelAndTheVenue) {
    Item{AwardType::cue, 5}.equip();
    state().m_nMyAccountLevel = 3;
    // Works out the totals from the cue and the level as they are now, so it has to come after
    // both are set.
    state().InitPlayerProperty();
    EXPECT_FLOAT_EQ(state().playerLimitTime, 25.3f);
    EXPECT_EQ(state().m_nCuePower, 205);
    EXPECT_FLOAT_EQ(state().m_nTotalLineLength, 2.048f);
    EXPECT_FLOAT_EQ(state().m_fPlusSideToCueBallAngle, 159);
}

TEST_F(Rules, TheOpponentAllowsForTheWinRateAndTheGold) {
    // The first row has no games at all, so the win rate must not be found by dividing by their
    // number.
    const std::tuple<int, int, const char*, int> cases[]{{0, 0, "400000", 3},
                                                         {3, 10, "499999", -2},
                                                         {5, 10, "500000", 1},
                                                         {7, 20, "30000000", 2},
                                                         {8, 10, "99999999", 7}};
    for (const auto& [wins, games, gold, offset] : cases) {
        state().myWinRound = wins;
        state().myTotalRound = games;
        preferences().set("qv_dorvu_gold_str", gold);
        EXPECT_EQ(state().FixAiLevel(), offset) << wins << " of " << games;
    }
}

// From 00:10 on 30 March to the next midnight is less than 23 hours where summer time begins that
// day, so counting 24 hours would miss the turn. Days are told by the calendar instead.
TEST_F(Rules, ADayTurnsAtMidnightAlsoWhenItIsShortAndNotWhenTheClockIsSetBack) {
    const test::TimeZone zone(test::TimeZone::with_summer_time);
    const DayStamp stamp("day");
    // After the clock is set back to 20 March nothing is due, and the stamp keeps its later day.
    // If it took the earlier one, the last row would come due a second time on 31 March.
    const std::pair<const char*, bool> moments[]{{"2025-03-30 00:10:00", true},
                                                 {"2025-03-30 23:59:59", false},
                                                 {"2025-03-31 00:00:00", true},
                                                 {"2025-03-20 12:00:00", false},
                                                 {"2025-03-31 12:00:00", false}};
    for (const auto& [time, due] : moments) {
        set_clock(time);
        EXPECT_EQ(stamp.renew(), due) << time;
    }
    preferences().set("day", "yesterday");
    // A stamp that cannot be read counts as no stamp.
    EXPECT_TRUE(stamp.due());
}

TEST_F(Rules, EnergyComesBackFromTheMomentItLeavesItsCap) {
    const auto energy_and_countdown_after = [](double seconds) {
        wall_clock().advance(seconds);
        const int countdown = EnergyClock::catch_up();
        return std::pair(state().myEnergy.get(), countdown);
    };
    state().myEnergy = 11;
    // Goes from 11 to the cap of 10, which starts no countdown: 5000 s later nothing is added, and
    // a countdown of 0 stands for full.
    ASSERT_TRUE(EnergyClock::spend());
    EXPECT_EQ(energy_and_countdown_after(5000), std::pair(10, 0));
    // Spends down to 0 with the clock at rest, so the first point is due 600 s after this moment.
    while (EnergyClock::spend()) {
    }
    EXPECT_EQ(energy_and_countdown_after(599), std::pair(0, 1));
    // 599 + 701 = 1300 s since leaving the cap: two points of 600 s, and 100 s of the third, which
    // leaves 500.
    EXPECT_EQ(energy_and_countdown_after(701), std::pair(2, 500));
    EXPECT_EQ(energy_and_countdown_after(500), std::pair(3, 600));
    // Set back, the clock starts the point under way again rather than counting down for hours.
    EXPECT_EQ(energy_and_countdown_after(-7200), std::pair(3, 600));
    EXPECT_EQ(energy_and_countdown_after(600), std::pair(4, 600));
    // Time for over a million points, yet the energy stops at the cap.
    EXPECT_EQ(energy_and_countdown_after(1e9), std::pair(10, 0));
}

TEST_F(Rules, TheRatingPromptComesFiveTimesADayOnFiveDays) {
    int prompts = 0;
    state().hooks.rating_prompt_due(&screen, [&] { ++prompts; });
    std::vector<int> by_day;
    // The clock moves on after a day's seven wins, so those wins fall on one day. Five of them
    // prompt, and the other two find the day's share used up.
    for (int day = 0; day < 6; ++day, wall_clock().advance(engine::seconds_per_day)) {
        for (int win = 0; win < 7; ++win) {
            DefineData::Ins()->Init();
            DefineData::Ins()->ShowComment();
        }
        by_day.push_back(std::exchange(prompts, 0));
    }
    // The fifth day's first prompt uses up the days.
    EXPECT_THAT(by_day, ElementsAre(5, 5, 5, 5, 1, 0));
}

// A line of spaces and tabs counts as blank too, and the carriage return of a Windows line end is
// not kept in the layout.
TEST(Layouts, ABlankLineIsNoLayout) {
    EXPECT_THAT(layout_lines("\n1,2\r\n \t\r\n\n3,4\n"), ElementsAre("1,2", "3,4"));
}

} // namespace
