/*
 * Plays the lobby's daily features: sign-in, level packages, the wheel, the profile and the
 * level-up prompt. Most tests follow one pattern: they set the player's state, take a purse()
 * before an action and compare gain_since() after the reward panel is closed. Bills are not part
 * of the purse and are compared separately. Days pass by skipping the game's clock, and restarts
 * show that what was claimed or won is stored.
 */
#include "engine/audio/mixer.hpp"
#include "game/daily/wheel.hpp"
#include "game/state/define_data.hpp"
#include "game/state/language_manager.hpp"
#include "play/match/match.hpp"

namespace {

using game::AwardType;
using game::Item;
using game::state;

/// Gold, diamonds, tickets and energy.
using Purse = std::array<long, 4>;

Purse purse() {
    return {test::Match::gold(), state().myDiamond, state().myTicket, state().myEnergy};
}

// Subtracts slot by slot, so spending shows as a negative gain and an unexpected change in any of
// the four makes the comparison fail.
Purse gain_since(const Purse& before) {
    Purse gain = purse();
    std::ranges::transform(gain, before, gain.begin(), std::minus());
    return gain;
}

struct Daily : testing::Test {
    void open(std::string_view lobby_button) {
        play("tap HallUIManager.{}", lobby_button);
        play("wait 0.7");
    }
    void close_reward() {
        play("until GetReward");
        play("wait 2");
        // The panel comes in two forms, closed by its normal button or by a tap anywhere;
        // whichever is shown decides.
        play("tap GetReward.{}", play.shown("GetReward.btn_normalReward") ? "btn_normalReward" : "btn_anywhere");
        play("gone GetReward 1");
    }

    test::Match play{{.now = "2026-06-01 12:00:00"}};
};

TEST_F(Daily, TwoSignInCyclesGoByClaimsAndGiveTheCueOnce) {
    // The last gift is worth 30 diamonds, but the first cycle gives the cue in its place, so claim
    // 6 gains nothing in the purse and claim 13 gains the diamonds.
    const Purse gifts[] = {{10000}, {0, 0, 2}, {30000}, {0, 0, 4}, {50000}, {0, 0, 6}, {0, 30}};
    for (int claim = 0; claim < 14; ++claim) {
        const int day = claim % 7;
        open("btn_dailySign");
        const Purse before = purse();
        // Tomorrow's card is tapped first and must not pay; for the last day, (6 + 1) % 7 leads
        // back to the first card.
        play("tap DailySign.list_btnGetReward2[{}]", (day + 1) % 7);
        play("tap DailySign.list_btnGetReward2[{}]", day);
        close_reward();
        play("tap DailySign.btn_close");
        open("btn_dailySign");
        // After reopening, neither today's card nor the next may pay again on the same day.
        for (const int card : {day, (day + 1) % 7})
            play("tap DailySign.list_btnGetReward2[{}]", card);
        EXPECT_EQ(gain_since(before), claim == 6 ? Purse{} : gifts[day]) << claim;
        EXPECT_EQ((Item{AwardType::cue, 6}.owned()), claim >= 6);
        play("tap DailySign.btn_close");
        // One, two or three days pass in turn, so a cycle that followed the calendar instead of
        // the claims would miss its gift.
        play("skip {}", (1 + claim % 3) * 86400);
    }
    // The cue belongs to the player for good and is not on loan.
    EXPECT_FALSE((Item{AwardType::cue, 6}.lent()));
}

TEST_F(Daily, EveryLevelPackageIsGivenOnceAndOnlyOnceReached) {
    state().m_nMyAccountLevel = 14;
    open("btn_showLevelReward");
    play("tap LevelReward.btn_nextLevel");
    Purse before = purse();
    // The page for level 15 can be viewed at level 14, but its package must stay out of reach.
    play.fails("tap LevelReward.btn_getLevelReward");
    EXPECT_EQ(purse(), before);
    play("tap LevelReward.btnGoHome");

    state().m_nMyAccountLevel = 15;
    for (const bool first_visit : {true, false}) {
        open("btn_showLevelReward");
        for (int level = 15; level >= 0; --level) {
            before = purse();
            // The result of the tap is not used, since it should succeed on the first visit and
            // fail on the second; the purse decides. Level 15, for example, pays 150,000 gold, 150
            // diamonds and 15 tickets, and level 0 pays nothing.
            play.fails("tap LevelReward.btn_getLevelReward");
            const long due = first_visit ? level : 0;
            EXPECT_EQ(gain_since(before), (Purse{due * 10000, due * 10, due})) << level;
            if (due > 0)
                close_reward();
            play.fails("tap LevelReward.btn_previousLevel");
        }
        // The second visit follows a restart, so the claims must have been stored.
        play.restart();
        play.until_lobby();
    }
    const std::string won_by_levels = game::text_of(100028);
    // With all packages up to 15 claimed, an item that is not for sale must be owned exactly when
    // its price text says that levels win it. Codes without an item are passed over.
    for (int code = 0; code < 4000; ++code) {
        const auto item = Item::by_code(code);
        EXPECT_TRUE(!item || item->price().for_sale() || item->owned() == (item->price().amount == won_by_levels))
            << code;
    }
}

TEST_F(Daily, TheDailyPackageIsForTheOwnLevelAndReturnsAtMidnight) {
    state().m_nMyAccountLevel = 10;
    open("btn_showLevelReward");
    for (int day = 0; day < 2; ++day) {
        const Purse before = purse();
        const game::BigInt bills = game::DefineData::Ins()->GetSuperMoney.get();
        // The daily package of the page for level 9 must not pay a player of level 10.
        play("tap LevelReward.btn_previousLevel");
        play.fails("tap LevelReward.btn_getDailyReward");
        play("tap LevelReward.btn_nextLevel");
        // The page shows what its daily package gives.
        const std::string shown[] = {"20000", "4", "1000000", "4"};
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(play.text(fmt::format("LevelReward.text_dailyReward[{}]", slot)), shown[slot]);
        play("tap LevelReward.btn_getDailyReward");
        close_reward();
        // A second claim on the same day adds nothing, which the comparison after it confirms.
        play.fails("tap LevelReward.btn_getDailyReward");
        EXPECT_EQ(gain_since(before), (Purse{20000, 0, 4, 4}));
        EXPECT_EQ(game::DefineData::Ins()->GetSuperMoney.get(), bills + 1000000);
        // Goes from noon to noon, across one midnight, and the second round then expects the same
        // gift again.
        play("skip 86400");
    }
}

TEST_F(Daily, TheWheelPaysTheSectorUnderItsPointerFiftyTimesADay) {
    const std::map<std::string, Purse> prizes{
        {"gold x8000", {8000}},   {"gold x40000", {40000}}, {"diamond x5", {0, 5}},      {"diamond x15", {0, 15}},
        {"ticket x1", {0, 0, 1}}, {"ticket x3", {0, 0, 3}}, {"energy x1", {0, 0, 0, 1}}, {"energy x3", {0, 0, 0, 3}}};
    // The kinds follow the sectors' order; together with a sector's label they form the key into
    // the prizes, such as "gold x8000".
    const char* kinds[] = {"gold", "diamond", "ticket", "energy", "ticket", "gold", "diamond", "energy"};
    state().myTicket = 100;
    open("btn_luckyTurn");
    for (int spin = 0; spin < 50; ++spin) {
        play("tap LuckyTurn.btn_startTurn");
        // Taken after the start, so the price of the spin is not part of the gain.
        const Purse paid = purse();
        // Closing the wheel during the spin brings the reward at once.
        play("tap LuckyTurn.btn_close");
        close_reward();
        int topmost = 0;
        // The pointer is at the top, so the winning sector is the one whose picture has the
        // highest centre, its lower edge plus half its height.
        for (float highest = 0; const int sector : std::views::iota(0, 8)) {
            const auto rect = play("tree LuckyTurn.list_sprReward[{}]", sector)["objects"][0]["rect"];
            if (const float y = rect[1].get<float>() + rect[3].get<float>() / 2; y > highest)
                std::tie(highest, topmost) = std::pair(y, sector);
        }
        const std::string label = play.text(fmt::format("LuckyTurn.list_textReward[{}]", topmost));
        ASSERT_EQ(gain_since(paid), prizes.at(fmt::format("{} {}", kinds[topmost], label))) << spin;
    }
    const Purse spent = purse();
    // The fifty-first spin of the day must neither pay nor cost anything.
    play.fails("tap LuckyTurn.btn_startTurn");
    EXPECT_EQ(purse(), spent);
    EXPECT_EQ(play.text("LuckyTurn.text_leaveCount"), "0/50");
}

TEST_F(Daily, TheWheelsDrawsFitItsWeights) {
    const std::array weights{20, 15, 16, 16, 3, 1, 3, 3};
    std::array<int, 8> drawn{};
    // The weights add up to 77, so 77,000 draws should give each sector its weight times 1000. The
    // tolerance is four times the square root of that: about 566 around 20,000 for the first
    // sector and 126 around 1,000 for the rarest.
    for (int draw = 0; draw < 77'000; ++draw)
        ++drawn.at(static_cast<std::size_t>(game::Wheel::draw()));
    for (std::size_t sector = 0; sector < drawn.size(); ++sector)
        EXPECT_NEAR(drawn[sector], weights[sector] * 1000, 4 * std::sqrt(weights[sector] * 1000)) << sector;
}

TEST_F(Daily, TheOddsPanelShowsTheTrueOdds) {
    open("btn_luckyTurn");
    play("tap LuckyTurn.btn_showPercent");
    std::string shown;
    for (int sector = 0; sector < 8; ++sector)
        shown += play.text(fmt::format("LuckyTurn.list_objOdds[{}]/chance", sector)) + " ";
    // These are the weights over 77, rounded to one decimal: 20 / 77 is 26.0% and 1 / 77 is 1.3%.
    // The rounded figures add up to 100.1, so their sum is no check.
    EXPECT_EQ(shown, "26.0% 19.5% 20.8% 20.8% 3.9% 1.3% 3.9% 3.9% ");
}

TEST_F(Daily, WithoutATicketASpinTakesDiamondsOrAVideoAndSurvivesQuitting) {
    state().myTicket = 0;
    state().myDiamond = 19;
    open("btn_luckyTurn");
    play("tap LuckyTurn.btn_startTurn");
    // A spin without a ticket costs 10 diamonds, so 19 pay for one spin and the 9 left are too few
    // for another.
    EXPECT_EQ(state().myDiamond, 9);
    const Purse paid = purse();
    // The game quits while the wheel is turning, and the prize must still arrive after the
    // restart.
    play.restart();
    play.until_lobby();
    EXPECT_NE(purse(), paid);

    // The prize may have been tickets or diamonds, so both are set again to rule out any payment
    // but the video.
    state().myTicket = 0;
    state().myDiamond = 9;
    open("btn_luckyTurn");
    play("tap LuckyTurn.btn_startTurn");
    play.cancel_video("LuckyTurn.btn_videoStartTurn");
    play("wait 6");
    // Still 49 from the first spin, so the cancelled video has not used one up.
    EXPECT_EQ(play.text("LuckyTurn.text_leaveCount"), "49/50");
    play.watch_video("LuckyTurn.btn_videoStartTurn");
    close_reward();
    EXPECT_EQ(play.text("LuckyTurn.text_leaveCount"), "48/50");
    // The prize may add diamonds, so the test can only ask that none were taken.
    EXPECT_GE(state().myDiamond, 9);
}

TEST_F(Daily, TheProfileShowsTheRecordAndKeepsTheHeadWithoutAPick) {
    state().myWinRound = 7;
    state().myTotalRound = 9;
    state().m_nMyAccountLevel = 3;
    state().myHeadIndex = 4;
    open("btnHead");
    // 7 / 9 is 77.777...%, and the profile cuts it off after two decimals instead of rounding it
    // to 77.78%.
    EXPECT_EQ(play.text("PlayerInfo.list_textGameInfo[2]"), "77.77%");
    EXPECT_EQ(play.text("PlayerInfo.list_textPropertyPlus[3]"), "2.3");
    // The first round confirms without picking and must keep head 4; the second picks head 7.
    for (const int head : {4, 7}) {
        play("tap btn_head");
        play("wait 0.5");
        if (head == 7)
            play("tap btn_head7");
        play("tap SelectHead.btn_sure");
        EXPECT_EQ(state().myHeadIndex, head);
    }
}

TEST_F(Daily, TwoLevelsGainedAtTheTableBringOnePromptThatLeadsToTheirGifts) {
    play("enter {}", static_cast<int>(game::GameModeRank));
    play("until CueBallController");
    const auto& needs = game::Tuning::list_accountLevelUpNeedExp;
    // Exactly enough for two levels, so both are gained at once and there is one prompt and one
    // sound for the pair.
    state().m_nMyAccountExp = needs[1] + needs[2];
    engine::world().load_scene("myHall");
    play("until LevelUpPrompt");
    play("wait 1");
    EXPECT_EQ(play.text("LevelUpPrompt.text_level"), "2");
    EXPECT_EQ(engine::mixer().plays["Audio/AudioLevelUp"], 1);
    play("tap LevelUpPrompt.btn_showLevelInfo");
    play("gone LevelUpPrompt 1");
    // The page of level 2 is open, whose gold is 2 times 10,000.
    EXPECT_EQ(play.text("LevelReward.text_levelReward[0]"), "20000");
}

TEST_F(Daily, TheProfilesDotsFollowTheGiftsAndItLeadsToTheVenueAndBack) {
    state().m_nMyAccountLevel = 1;
    // Without bills no upgrade can be bought, so the venue's dot starts hidden and can be seen to
    // appear later.
    game::DefineData::Ins()->GetSuperMoney = game::BigInt(0);
    open("btnHead");
    EXPECT_FALSE(play.shown("PlayerInfoPoint"));
    play("tap PlayerInfo.btn_showLevelReward");
    play("wait 0.7");
    for (const char* gift : {"btn_getLevelReward", "btn_getDailyReward"}) {
        // The dot must still be there before the second gift, so claiming the first alone does not
        // clear it.
        EXPECT_TRUE(play.shown("PlayerInfo/spr_haveNew")) << gift;
        play("tap LevelReward.{}", gift);
        close_reward();
    }
    play("tap LevelReward.btnGoHome");
    EXPECT_FALSE(play.shown("PlayerInfo/spr_haveNew"));
    EXPECT_TRUE(play.shown("PlayerInfoPoint")) << "the daily gift's bills buy an upgrade";

    play("tap PlayerInfo.btn_ballRoom");
    play("until BallRoom");
    play("wait 2");
    play("tap BallRoom/Back");
    play("wait 2");
    // The lobby is loaded anew after the venue, and its profile button must still work.
    open("btnHead");
    EXPECT_TRUE(play.shown("PlayerInfo"));
}

using DailyLook = testing::TestWithParam<app::Options>;

TEST_P(DailyLook, ScreensAreSound) {
    test::Match play(GetParam());
    // Waits until the opened screen has settled before the picture is taken.
    const auto look = [&](std::string_view button, std::string_view picture) {
        play("tap {}", button);
        play("wait 0.9");
        play.audit(picture);
    };
    look("HallUIManager.btn_showLevelReward", "level0");
    play("tap LevelReward.btn_getExp");
    // Puts the sign-in in the middle of its cycle with the last claim long past, so the picture
    // shows claimed, due and coming days.
    play("set qv_dorvu_sign_day 2");
    play(R"(set qv_dorvu_last_sign_date "2020-01-01 00:00:00")");
    state().m_nMyAccountLevel = 13;
    state().m_nMyAccountExp = 1234567;
    state().myTicket = 0;
    // The flag makes the reloaded lobby show the prompt without any level being gained.
    state().g_bNeedShowLevelUp = true;
    engine::world().load_scene("myHall");
    play("wait 1");
    play.audit("level-up");
    look("LevelUpPrompt.btn_showLevelInfo", "level13");
    play("tap LevelReward.btnGoHome");
    play.until_lobby();
    look("HallUIManager.btn_dailySign", "sign-in");
    play("tap DailySign.btn_close");
    look("HallUIManager.btn_luckyTurn", "wheel");
    look("LuckyTurn.btn_showPercent", "odds");
    play("tap LuckyTurn.btn_hidePercent");
    play("tap LuckyTurn.btn_close");
    look("HallUIManager.btnHead", "profile");
    look("PlayerInfo.btn_moreInfo", "bonuses");
    play("tap PlusPropertyInfo.btn_close");
    look("btn_head", "portraits");
}

INSTANTIATE_TEST_SUITE_P(, DailyLook, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
