/*
 * Checks the cues lent for a limited time: which ones the three cards offer, how a loan is taken
 * and extended, how it counts down and how it ends. The tests press the windows' own buttons and
 * compare what is shown with what the item state says. Time is moved by waits, skips and restarts
 * at a later hour, so the hour at which a cue was borrowed decides what must happen next.
 */
#include "play/shop/shopper.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using testing::ElementsAre;

// Also the value that is stored for a card with nothing on it.
constexpr int empty = -1;

Item cue(int row) {
    return {AwardType::cue, row};
}

class LentCues : public testing::Test {
protected:
    /// The rows on the three cards.
    std::vector<int> offers() {
        // Opens the window, reads the cards and closes it again, so calls can follow one another
        // from the lobby. A card shows only a name, so its row is found by comparing that with the
        // names of all cues.
        play.press("HallUIManager.btn_videoCue");
        std::vector<int> rows(3, empty);
        for (unsigned card = 0; card < rows.size(); ++card)
            if (const std::string name = fmt::format("VideoFreeCue.obj_showCue[{}]/text_cueName", card);
                play.shown(name))
                for (int row = 0; row < Tuning::cue_count; ++row)
                    rows[card] = cue(row).name() == play.text(name) ? row : rows[card];
        // The notice must appear exactly when all three cards are empty.
        EXPECT_EQ(play.shown("no_offer"), rows == std::vector(3, empty));
        play.press("VideoFreeCue.btn_close");
        return rows;
    }
    void ask_for(int card) {
        play.press("HallUIManager.btn_videoCue");
        // Tapped twice on purpose: the second tap must not lend the cue again.
        play.double_tap(fmt::format("VideoFreeCue.btn_videoForCue[{}]", card));
    }
    void borrow_and_equip(int card) {
        ask_for(card);
        play("wait 1.5");
        play.press("GetReward.btn_equipNow");
    }

    test::Shopper play;
};

TEST_F(LentCues, OffersTurnDailyAndFollowWhatIsOwned) {
    EXPECT_THAT(offers(), ElementsAre(11, 12, 13));
    EXPECT_THAT(offers(), ElementsAre(11, 12, 13));
    // A day moves the cards on by one, from 11, 12, 13 to 12, 13, 14.
    play("skip 86400");
    EXPECT_THAT(offers(), ElementsAre(12, 13, 14));
    cue(15).grant();
    EXPECT_THAT(offers(), ElementsAre(16, 17, 18));
    cue(21).grant();
    cue(22).grant();
    EXPECT_THAT(offers(), ElementsAre(23, 24, 25));
    cue(24).grant();
    // The cards keep their places, so an owned cue leaves a gap and the next one does not move up.
    EXPECT_THAT(offers(), ElementsAre(23, empty, 25));
    cue(23).grant();
    play("skip 86400");
    // One day on, the cards stand for 24, 25 and 26: the first is owned, and 25 is the last cue
    // there is.
    EXPECT_THAT(offers(), ElementsAre(empty, 25, empty));
    EXPECT_EQ(play("get qv_dorvu_video_cue_index_2")["value"], empty);
    ask_for(1);
    play.take_reward();
    EXPECT_TRUE(cue(25).lent());
    // Owning the last cue for good, where it was only lent before, empties the offer.
    cue(25).grant();
    EXPECT_THAT(offers(), ElementsAre(empty, empty, empty));
    EXPECT_THAT(offers(), ElementsAre(empty, empty, empty));
}

TEST_F(LentCues, ThreeLendsAreFreeAndEachAddsHalfAnHour) {
    for (int lend = 0; lend < 3; ++lend) {
        ask_for(1);
        EXPECT_FALSE(play.shown("host_cancel"));
        play.take_reward();
    }
    // The clock starts at noon, and three times 30 minutes makes 13:30.
    EXPECT_THAT(state().UserGetLimitCueTime(12), testing::StartsWith("2025-06-10 13:30:"));
    ask_for(2);
    play("wait 1");
    // The fourth loan needs a video. Breaking it off lends nothing, but the window stays open for
    // another try.
    play.press("host_cancel");
    EXPECT_FALSE(cue(13).owned());
    play("tap VideoFreeCue.btn_videoForCue[2]");
    play.take_reward();
    EXPECT_TRUE(cue(13).lent());
}

TEST_F(LentCues, OneWonWhileItsVideoRunsStaysOwnedForGood) {
    // With no free loans left, the first request already runs a video, during which the cue is
    // then granted.
    play("set qv_dorvu_free_cue_free_count 0");
    ask_for(0);
    cue(11).grant();
    play.take_reward();
    EXPECT_FALSE(cue(11).lent());
}

TEST_F(LentCues, CountDownInTheBagAndAreTakenBack) {
    borrow_and_equip(1);
    // The loan runs from 12:00 to 12:30, so about a minute is left.
    play.restart("2025-06-10 12:29:00");
    play.reach_lobby();
    play.open_bag();
    play("tap item_22");
    EXPECT_TRUE(play.shown("item_22/spr_time"));
    const auto seconds_shown = [&] {
        const std::string time = play.text("text_cueTimeLeave");
        EXPECT_THAT(time, testing::MatchesRegex("00:0[01]:[0-5][0-9]"));
        // stoi stops at the colon, so 00:01:05 is read as 1 and 5 and gives 65.
        return std::stoi(time.substr(3)) * 60 + std::stoi(time.substr(6));
    };
    const int left = seconds_shown();
    // The extra half second keeps the reading away from the moment at which the number changes.
    play("wait 10.5");
    EXPECT_EQ(seconds_shown(), left - 10);
    // Together with the 10.5 this stops 1.5 seconds before the end, with the cue still in hand.
    // The next 2.5 go one second past it.
    play("wait {}", left - 12);
    EXPECT_TRUE(cue(12).equipped());
    play("wait 2.5");
    EXPECT_EQ(seconds_shown(), 0);
    EXPECT_FALSE(cue(12).owned());
    // The cue that was taken back had been equipped, so cue 0 takes its place.
    EXPECT_TRUE(cue(0).equipped());
    EXPECT_FALSE(play.shown("item_22/spr_time"));

    // Bought at once, it is for good.
    play.set_balance(ItemPriceType::Diamond, 400);
    play("tap btn_buy");
    play.take_reward();
    // The check for loans that have run out must pass over a cue that has since been bought.
    state().CheckTimeCueOver(-1);
    EXPECT_TRUE(cue(12).owned());
}

TEST_F(LentCues, RunOutWhileTheGameIsClosed) {
    borrow_and_equip(0);
    EXPECT_TRUE(cue(11).equipped());
    // One minute after the end of the loan, so the cue is taken back as the game starts.
    play.restart("2025-06-10 12:31:00");
    play.reach_lobby();
    EXPECT_FALSE(cue(11).owned());
    EXPECT_TRUE(cue(0).equipped());
}

TEST_F(LentCues, ClosingTheOfferStartsTheGameThatWaited) {
    play.press("HallUIManager.btnVsAI");
    play.press("HallUIManager.btnLevel[0]");
    play.press("VideoFreeCue.btn_nolongerShow");
    EXPECT_TRUE(state().g_bNolongShowTimeCue);
    // The level chosen before the offer came up has to open now, without being chosen again.
    play("tap VideoFreeCue.btn_close");
    play("until UIManager 2");
}

} // namespace
