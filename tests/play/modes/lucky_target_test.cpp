// A day at the lucky target: the free shot, the tiers, the replays and the layouts.
#include "../match/match.hpp"
#include "game/table/table_frame.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;

// Plays the lucky target over a day and into the next, checking which prizes are paid, what a
// replay costs and where the balls are set out. The fixture replaces the layouts before entering,
// because they are read on the way to the table. A shot is staged by placing ball 3 at a chosen
// distance from the centre and barely moving the cue ball, so the distance alone decides the
// prize. Results lead back to the dialog, where the next shot is bought, earned by a video or no
// longer offered.
class LuckyTarget : public testing::Test {
protected:
    // A layout lists x and z of the cue ball, of ball 3 and of the centre. The second one has
    // stray blanks, a carriage return and a seventh field, which must not hinder reading it: its
    // cue ball lands at (-4, 1).
    void begin(std::vector<std::string> layouts = {"-3,0,-1,0,2,0", " -4, 1 ,-2,1,1,-1\r,ignored"}) {
        state().list_strLoadLuckyTargetByRead = std::move(layouts);
        play("tap HallUIManager.btn_luckyTarget");
        play("until LuckyTargetTop");
        play("wait 0.5");
    }
    void press(std::string_view button) {
        play("tap DialogLuckyTraget.{}", button);
        play("wait 0.5");
    }
    bool offers(std::string_view button) { return play.shown(fmt::format("DialogLuckyTraget.{}", button)); }
    /// A shot after which the ball lies that many radii from the centre.
    void stop_at(float radii) {
        const Vec3 centre = state().list_luckyShootTargetCenter;
        play("place 3 {} {}", centre.x + radii * ball_radius, centre.z);
        play.play_shot(180, 0.01);
        play("wait 2");
    }
    void take_reward() {
        play("tap GetReward.btn_anywhere");
        play("until DialogLuckyTraget");
        play("wait 0.5");
    }
    using Purse = std::array<long, 3>;
    // Gold, tickets and diamonds in one value, so that a comparison also catches a payment in the
    // wrong currency.
    Purse purse() { return {play.gold(), state().myTicket, state().myDiamond}; }

    test::Match play;
};

TEST_F(LuckyTarget, EachTierPaysOnceADayAndANewDayBringsANewShot) {
    play.set_gold(0);
    state().myTicket = 0;
    // A replay costs 10 diamonds, so 19 pays for one and leaves 9, one too few for a second.
    state().myDiamond = 19;
    begin();
    EXPECT_FALSE(offers("spr_challengeCost") || offers("btn_videoChallenge"));
    press("btn_challenge");
    stop_at(6);
    EXPECT_EQ(purse(), (Purse{10000, 0, 19}));
    take_reward();
    EXPECT_TRUE(offers("list_gotReward[0]") && !offers("list_gotReward[1]"));

    press("btn_challenge");
    EXPECT_FALSE(play.shown("DialogLuckyTraget")) << "a replay goes straight to the table";
    // The same distance as before reaches a prize already taken today, so it pays nothing and two
    // prizes are still left.
    stop_at(6);
    EXPECT_EQ(play.text("DialogLuckyTraget.text_leaveRewardCount"), "Prizes left today: 2");
    press("btn_rechallenge");
    play.cancel_video("DialogLuckyTraget.btn_goHall1");
    EXPECT_EQ(purse(), (Purse{10000, 0, 9}));
    EXPECT_EQ(state().g_nTodayLuckyShootCount.get(), 0);

    play.watch_video("DialogLuckyTraget.btn_goHall1");
    EXPECT_EQ(play.place_of(0), Vec2(-3, 0));
    // The bullseye also covers the tiers outside it. The two prizes still open are paid together,
    // 1 ticket and 10 diamonds, while the gold already won is not paid again.
    stop_at(1);
    EXPECT_EQ(purse(), (Purse{10000, 1, 19}));
    take_reward();
    EXPECT_EQ(play.place_of(0), Vec2(-4, 1)) << "the bullseye moves on to the next layout";
    EXPECT_FALSE(offers("btn_challenge") || offers("btn_videoChallenge"));

    // One day in seconds. The free shot and the prizes return, so the shot below earns another
    // 10000.
    play("skip 86400");
    press("btn_goHall0");
    play.until_lobby();
    begin();
    EXPECT_FALSE(offers("spr_challengeCost") || offers("list_gotReward[0]"));
    press("btn_challenge");
    stop_at(6);
    EXPECT_EQ(play.gold(), 20000);
}

TEST_F(LuckyTarget, TheInformationViewSellsNothingAndReturnsToTheTable) {
    // The free shot is used and videos are off, which leaves diamonds as the way to play.
    state().g_nTodayLuckyShootCount = 0;
    state().g_bIsNeedVideoAd = false;
    begin();
    EXPECT_TRUE(offers("spr_challengeCost") && !offers("btn_videoChallenge"));
    press("btn_challenge");
    // Both buttons must lead back to the table; if one did not, the next round could not open the
    // information again.
    for (const char* way_back : {"btn_close", "btn_returnGame"}) {
        play("tap LuckyTargetTop.btn_moreInfo");
        play("wait 0.5");
        EXPECT_FALSE(offers("btn_challenge") || offers("btn_videoChallenge"));
        press(way_back);
    }
    // Too far out for a prize. The replay by video stays hidden because videos are switched off.
    stop_at(9);
    EXPECT_FALSE(offers("btn_goHall1"));
    press("btn_close");
    EXPECT_TRUE(play.shown("HallUIManager"));
}

TEST_F(LuckyTarget, AnIndexOutOfRangeStartsOver) {
    // One index past the two layouts and one below zero: both must start again at layout 0 and
    // store that index.
    for (const int index : {7, -2}) {
        state().getLuckyTargetIndex = index;
        begin();
        EXPECT_EQ(state().getLuckyTargetIndex.get(), 0);
        EXPECT_EQ(play.place_of(3), Vec2(-1, 0));
        press("btn_close");
        play.until_lobby();
    }
}

TEST_F(LuckyTarget, AMalformedLayoutIsLoggedAndMovesNothing) {
    const Vec3 cue_ball = state().list_luckyShootTargetCue;
    // The first layout is one number short, and the second has the right count but a last field
    // that is not a number. Neither may be applied in part, so the cue ball's place is compared
    // with the one from before.
    for (const char* layout : {"1,1,2,2,3", "1,1,2,2,3,x"}) {
        begin({layout});
        EXPECT_THAT(play.driver().take_logged_problems(), testing::Contains(testing::HasSubstr("malformed")));
        EXPECT_EQ(state().list_luckyShootTargetCue, cue_ball);
        press("btn_close");
        play.until_lobby();
    }
}

} // namespace
