/*
 * Plays won frames on consecutive dates to check when the game asks for a rating. The answer
 * depends on counts and dates that outlive a restart, so each test keeps one game and moves its
 * clock with start_on(). A test asks through asked_after_a_win() and then answers with stars or a
 * timed visit to the store.
 */
#include "play/account/account.hpp"

namespace {

struct Rating : testing::Test {
    Rating() { play("set isCommentSuccess 0"); }

    bool asked_after_a_win() {
        play("enter 0");
        play.end_frame(true, 4);
        return play.shown("panel_Comment");
    }
    void start_on(int day) {
        play.restart(fmt::format("2026-06-{:02} 12:00:00", day));
        play.until_lobby();
    }
    // The skip makes the visit look long without waiting for it, and cancelling the host's sheet
    // is the return to the game.
    void visit_store(double seconds) {
        play("tap panel_Comment.GoRateBtn");
        play("wait 0.5");
        play("skip {}", seconds);
        play("tap host_cancel");
        play("gone panel_Comment 1");
    }

    test::Account play{{.now = "2026-06-01 12:00:00"}};
};

TEST_F(Rating, AsksFiveTimesADayOnFiveDays) {
    // The sixth win of the first day brings no panel. Day 1 counts as the first of the five days,
    // so days 2 to 5 ask and day 6 does not.
    for (int win = 1; win <= 6; ++win)
        EXPECT_EQ(asked_after_a_win(), win <= 5) << win;
    for (int day = 2; day <= 6; ++day) {
        start_on(day);
        EXPECT_EQ(asked_after_a_win(), day <= 5) << day;
    }
}

TEST_F(Rating, HighStarsOpenTheStoreUntimedAndLowStarsEndTheDay) {
    ASSERT_TRUE(asked_after_a_win());
    play("tap star4");
    // Eight seconds in the store would end all asking after the rate button, as the next test
    // shows, but after a star they do not count.
    play("wait 8");
    play("tap host_cancel");
    ASSERT_TRUE(asked_after_a_win());
    play("tap star3");
    EXPECT_FALSE(play.shown("host_cancel"));
    EXPECT_FALSE(asked_after_a_win());
}

// A visit of 3 seconds silences only that day, since day 2 asks again; one of 8 seconds silences
// day 3 too.
TEST_F(Rating, AShortVisitEndsTheDayAndALongOneAllAsking) {
    ASSERT_TRUE(asked_after_a_win());
    visit_store(3);
    EXPECT_FALSE(asked_after_a_win());
    start_on(2);
    ASSERT_TRUE(asked_after_a_win());
    visit_store(8);
    start_on(3);
    EXPECT_FALSE(asked_after_a_win());
}

} // namespace
