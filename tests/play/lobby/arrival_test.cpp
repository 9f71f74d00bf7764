// What the lobby does as it opens: the new player, the welcome gift and the turn of the day.
#include "game/lobby/daily_allowances.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/items.hpp"
#include "play/match/match.hpp"
#include "support/time_zone.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;

// Brings the real game into the lobby at chosen times and checks what it shows and stores on
// arrival. In `Arrival` a test first writes the player's state, then `come_back` restarts the
// game, so that a fresh lobby has to work from what was stored. `Days` overwrites six daily
// counters with used-up values before each restart and reads them afterwards, so any value that
// differs was refilled by that very arrival.
const Item first_cue{AwardType::cue, 0}, gift_cue{AwardType::cue, 11}, bought_cue{AwardType::cue, 2};

class Arrival : public testing::Test {
protected:
    void come_back(std::string now = {}) {
        play.restart(std::move(now));
        play("until HallUIManager");
        play("wait 1");
    }

    void take_gift() {
        come_back();
        play.double_tap("NewPlayerRewardWindow.GetAwardBtn");
        play("wait 1");
    }

    test::Match play;
};

TEST_F(Arrival, TheGiftLendsACueForADayAndLeadsToTheSignIn) {
    take_gift();
    EXPECT_EQ(play.text("GetReward.txt_reward[2]"), "50000");
    // The window names 50000, which is the gold a new player has anyway; had the gift added it,
    // the purse would hold 100000.
    EXPECT_EQ(std::tuple(play.gold(), state().myDiamond.get()), std::tuple(50000, 10)) << "the purse is only shown";
    EXPECT_EQ(play.text("HallUIManager.textCueName"), gift_cue.name());
    EXPECT_FALSE(play.shown("panel_dailySign"));
    play.close_reward();
    EXPECT_TRUE(play.shown("panel_dailySign"));

    // One minute before and two minutes later one minute after the end of the loan, so both sides
    // of the day's limit are seen.
    come_back("2025-06-11 11:59:00");
    EXPECT_FALSE(play.shown("NewPlayerRewardWindow"));
    EXPECT_FALSE(play.shown("HallUIManager.btn_videoCue"));
    EXPECT_TRUE(gift_cue.equipped());

    come_back("2025-06-11 12:01:00");
    EXPECT_FALSE(gift_cue.owned());
    EXPECT_EQ(play.text("HallUIManager.textCueName"), first_cue.name());
    EXPECT_TRUE(play.shown("HallUIManager.btn_videoCue")) << "now other cues are lent";
}

TEST_F(Arrival, TakenLateTheGiftLeavesOneCueEquippedAndTheOtherItemsAlone) {
    const Item table{AwardType::Table, 1};
    // Both items are in use before the gift comes. The gift takes the place of the bought cue,
    // while the table, being of another kind, has to stay equipped.
    for (const Item& item : {bought_cue, table}) {
        item.grant();
        item.equip();
    }
    take_gift();
    EXPECT_TRUE(gift_cue.equipped());
    EXPECT_TRUE(bought_cue.owned() && !bought_cue.equipped());
    EXPECT_TRUE(first_cue.owned() && !first_cue.equipped());
    EXPECT_EQ(Item::equipped_of(AwardType::Table), table);
}

TEST_F(Arrival, TakenLateTheGiftPutsNoEndOnACueThatIsOwned) {
    // Granted but not equipped: that the cue is in use later is the gift's doing, and the gift
    // must not turn ownership into a loan. Three weeks on, a loan of one day would have run out.
    gift_cue.grant();
    take_gift();
    come_back("2025-07-01 12:00:00");
    EXPECT_TRUE(gift_cue.equipped() && !gift_cue.lent());
    EXPECT_TRUE(play.shown("HallUIManager.btn_videoCue"));
}

TEST_F(Arrival, TheNameAndTheHeadAreDrawnOnce) {
    EXPECT_THAT(play.text("HallUIManager.textMyName"), testing::MatchesRegex("Guest [0-9]{4}"));
    // The next head, wrapped round at the end of the range, so it is valid and differs from the
    // one drawn at the first arrival.
    const int other_head = (state().myHeadIndex + 1) % Tuning::head_count;
    state().myNickName = "0042"; // never drawn
    state().myHeadIndex = other_head;
    come_back();
    EXPECT_EQ(play.text("HallUIManager.textMyName"), "Guest 0042");
    EXPECT_EQ(state().myHeadIndex, other_head);
}

TEST_F(Arrival, TheLevelRewardIsMarkedWhileAnyPackageWaits) {
    // Each look goes through a new arrival, so the mark is judged on the values stored just
    // before.
    const auto marked = [&] {
        come_back();
        return play.shown("HallUIManager.btn_showLevelReward/spr_haveNew");
    };
    EXPECT_FALSE(marked()) << "there is none before level 1";
    state().m_nMyAccountLevel = 2;
    // At level 2 the day's package and those of levels 1 and 2 count. The first two are taken
    // here, which leaves level 2's as the only reason for the mark.
    DailyAllowances().daily_package_taken = 1;
    level_package_taken(1) = 1;
    EXPECT_TRUE(marked());
    level_package_taken(2) = 1;
    EXPECT_FALSE(marked());
    // A whole day in seconds, so a midnight is passed whatever the hour was.
    play("skip 86400");
    EXPECT_TRUE(marked()) << "the new day's package";
}

TEST_F(Arrival, ARematchReopensTheRoomsOfItsModeOnly) {
    // This panel is judged by its place and not by whether it is shown: x is 0 when it is open,
    // and otherwise the place measured before the first rematch.
    const auto rank_panel_x = [&] {
        return play("tree HallUIManager.obj_rankNew")["objects"][0]["rect"][0].get<float>();
    };
    const float rank_panel_away = rank_panel_x();
    struct Case {
        int mode;
        bool rooms, matches, ranked;
    };
    for (const auto [mode, rooms, matches, ranked] : {Case{GameModeAiLevel, true, false, false},
                                                      {GameModeMatch, false, true, false},
                                                      {GameModeRank, false, false, true},
                                                      {GameModeChallenge, false, false, false}}) {
        return_to_lobby(mode);
        play.until_lobby();
        play("wait 1");
        // Arriving uses up the request, so it cannot open the rooms again on a later visit.
        EXPECT_FALSE(state().m_bNeedRematch);
        EXPECT_EQ(play.shown("HallUIManager.panel_level"), rooms) << mode;
        EXPECT_EQ(play.shown("HallUIManager.panel_match"), matches) << mode;
        EXPECT_EQ(play.shown("HallUIManager.btnBilliardRoom"), !rooms && !matches) << mode;
        EXPECT_EQ(rank_panel_x() == 0, ranked) << mode;
        EXPECT_EQ(rank_panel_x() == rank_panel_away, !ranked) << mode;
    }
}

/// Lucky shots, their best tier paid, exchanges, the day's package taken, free gold and spins of the wheel.
using Allowances = std::array<int, 6>;
// In the order of `counters()`. The second and fourth values count what was taken, so they are 0
// on a new day; the others count what is left and start high.
constexpr Allowances full{1, 0, 10, 0, 5, 50}, used_up{0, 3, 0, 1, 0, 0};

class Days : public testing::Test {
protected:
    // The order must stay that of `Allowances`, since values are matched to counters by position
    // alone.
    std::array<const StoredInt*, 6> counters() const {
        return {&state().g_nTodayLuckyShootCount,
                &state().g_nTodayLuckyShootGetReawrdCount,
                &state().myCanExchangeCount,
                &daily.daily_package_taken,
                &daily.free_gold_left,
                &daily.wheel_spins_left};
    }

    /// What a lobby at that time gives a player who had used everything up.
    Allowances refilled_at(std::string now) {
        // Everything is used up before the restart, so a value of `full` read afterwards can only
        // come from a refill on the way to the lobby.
        for (std::size_t i = 0; i < used_up.size(); ++i)
            *counters()[i] = used_up[i];
        play.restart(std::move(now));
        play("until HallUIManager");
        return left();
    }

    Allowances left() const {
        Allowances values{};
        std::ranges::transform(counters(), values.begin(), [](const StoredInt* counter) { return counter->get(); });
        return values;
    }

    // Declared before `play`, so the zone is in force when the game starts and until after it has
    // been destroyed.
    test::TimeZone zone{test::TimeZone::with_summer_time};
    test::Match play{{.now = "2025-03-29 23:58:00"}};
    DailyAllowances daily;
};

// The clocks go forward on 30 March, so the midnight that ends it comes 23 hours after the one
// that began it. A day counted as 24 hours would not yet have turned at 00:00 on the 31st.
TEST_F(Days, TurnAtLocalMidnightAlsoAfterOneOf23Hours) {
    EXPECT_EQ(left(), full);
    EXPECT_EQ(refilled_at("2025-03-29 23:59:50"), used_up);
    EXPECT_EQ(refilled_at("2025-03-30 00:00:00"), full);
    EXPECT_EQ(refilled_at("2025-03-30 23:59:50"), used_up);
    EXPECT_EQ(refilled_at("2025-03-31 00:00:00"), full);
    // An earlier date gives nothing, and must not be remembered as the latest day either:
    // otherwise returning to the 31st would refill a second time.
    EXPECT_EQ(refilled_at("2025-03-30 12:00:00"), used_up) << "the clock was set back";
    EXPECT_EQ(refilled_at("2025-03-31 12:00:00"), used_up) << "and forward again";
    EXPECT_EQ(play("get qv_dorvu_first_login_date")["value"], "2025-03-29 00:00:00");
}

// The refills form a chain of package, free gold and wheel that runs one way. An old package date
// renews all three; an old free gold date renews the gold and the wheel but leaves the package
// taken (1). Lucky shots and exchanges keep their used-up values in both cases.
TEST_F(Days, ARefillOfThePackageOrTheFreeGoldCarriesOnToTheWheel) {
    play(R"(set qv_dorvu_get_daily_refresh_time "2025-03-28 00:00:00")");
    EXPECT_EQ(refilled_at("2025-03-29 23:59:00"), (Allowances{0, 3, 0, 0, 5, 50}));
    play(R"(set qv_dorvu_get_free_gold_refresh_time "0")");
    EXPECT_EQ(refilled_at("2025-03-29 23:59:30"), (Allowances{0, 3, 0, 1, 5, 50}));
}

} // namespace
