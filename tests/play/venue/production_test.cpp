/*
 * Checks how bills pile up while the player is in the lobby or away, and how they reach the
 * balance once collected. The fixture lines the start up with a tick, so the amounts can be
 * compared exactly and not within a margin.
 */
#include "framework/timer_tools.hpp"
#include "play/venue/keeper.hpp"

namespace {

using namespace game;

class VenueProduction : public testing::Test {
protected:
    // An hour's output of 20,000 spread over 720 ticks of five seconds is 27.7, of which the whole
    // part is paid.
    static constexpr long per_tick = 27;

    // Waits for the amount to change, so it must start below the cap, where ticks still add
    // something.
    void await_tick() {
        for (const long before = play.uncollected(); play.uncollected() == before;)
            play("wait 0.05");
    }
    /// Just after a tick, so that none comes for five seconds.
    void stock(long amount) {
        play.stored().TempSaveOutSuperMoney = 0;
        await_tick();
        play.stored().TempSaveOutSuperMoney = amount;
    }

    test::Keeper play{{.now = "2026-03-02 10:00:00"}};
};

TEST_F(VenueProduction, TicksUpToTheCap) {
    stock(0);
    // Ticks fall at 5, 10, 15 and 20 seconds, and the next is four seconds off, so small delays do
    // not alter the count.
    play("wait 21");
    EXPECT_EQ(play.uncollected(), 4 * per_tick);
    EXPECT_EQ(play.text("BuddyOut/Text1"), "Earning");
    // The first tick would make 40,017 and is cut to 40,000; the second finds no room left.
    stock(39'990);
    play("wait 11");
    EXPECT_EQ(play.text("BuddyOut/AddMoney"), "40000");
    EXPECT_EQ(play.text("BuddyOut/Text1"), "Full!");
}

TEST_F(VenueProduction, CatchesUpWithTimeAwayButNotWithAClockSetBack) {
    // The times are stored by hand once the lobby has been left, and loading it again credits the
    // absence.
    const auto after_away = [&](long seconds, int elapsed) {
        play("enter {}", static_cast<int>(GameModeRank));
        play("wait 0.5");
        play.stored().TempSaveOutSuperMoney = 100;
        StoredText("LeaveTime") = std::to_string(TimerTools::GetNowTime() - seconds);
        StoredInt("elapsedTime") = elapsed;
        world().load_scene("myHall");
        play("wait 0.2");
        return play.uncollected() - 100;
    };
    // The 3 seconds carried over join the 12 away to make three whole ticks. A negative absence
    // pays nothing, and 400 days only fill the 39,900 left under the cap.
    EXPECT_EQ(after_away(12, 3), 3 * per_tick);
    EXPECT_EQ(after_away(3600, 0), 720 * per_tick);
    EXPECT_EQ(after_away(-3600, 3), 0);
    EXPECT_EQ(after_away(400 * 86'400, 0), 39'900);
}

TEST_F(VenueProduction, HalfAnHoursBillsMayBeDoubledByAVideo) {
    play.set_bills(0);
    stock(9'999);
    play("tap BuddyOut");
    play("wait 1.7");
    EXPECT_EQ(play.bills(), 9'999);

    stock(10'000);
    play.press("BuddyOut");
    play.press("DialogVideoBill.btn_videoStart");
    play("gone DialogVideoBill");
    play("wait 1.7");
    // The doubled 10,000 adds 20,000 to the 9,999 held. After the cancelled video below, the same
    // stock adds only 10,000.
    EXPECT_EQ(play.bills(), 29'999);

    stock(10'000);
    play.press("BuddyOut");
    play.press("DialogVideoBill.btn_videoStart");
    play.press("host_cancel");
    play.press("DialogVideoBill.btn_cancle");
    play("wait 1.7");
    EXPECT_EQ(play.bills(), 39'999);
}

TEST_F(VenueProduction, FlyingBillsArriveOnceWhateverHappens) {
    const auto collect = [&](long amount) {
        play.stored().TempSaveOutSuperMoney = amount;
        play("tap BuddyOut");
    };
    play.set_bills(0);
    collect(1);
    play("wait 0.5");
    collect(20);
    play("wait 4");
    EXPECT_EQ(play.bills(), 21) << "two at once";

    play.open_venue();
    collect(300);
    play.leave_venue();
    EXPECT_EQ(play.bills(), 321) << "the venue closed";

    collect(4000);
    play.start_again();
    // The second start shows that bills paid in by the first are not paid again.
    play.start_again();
    EXPECT_EQ(play.bills(), 4321) << "the game closed";
}

} // namespace
