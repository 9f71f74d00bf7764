// A challenge attempt through its real controls: shots, the relive, the longer line, rewards and energy.
#include "../match/match.hpp"
#include "game/modes/challenge_bar.hpp"
#include "game/state/clocks.hpp"

namespace {

using namespace game;

// Plays challenge stages with real shots and checks the shots left, the rescue after the last
// miss, the longer aiming line, the rewards and the energy. The constructor gives 100 stages one
// small layout with balls 0, 8 and 12, so potting 8 and 12 wins whichever stage is chosen. Tests
// begin a stage from the lobby, use up shots with soft misses or win by pots, and then press
// buttons on the dialog that follows. From stage 6 on, the longer line is offered on entry, so
// tests that are not about it switch the offer off first.
class Challenge : public testing::Test {
protected:
    Challenge() { state().list_strLoadByRead.assign(100, "0,-1,-9.92,0|8,1,-9.92,1|12,2,-9.92,-1"); }

    /// From the lobby.
    void begin(int stage) {
        state().myChallengeIndex = stage;
        play("tap HallUIManager.btnChallenge");
        play("until ChallengeTopInfo");
        play("wait 0.5");
    }
    // The flag must be set before the stage opens, because the offer appears on entry and would
    // cover the table.
    void begin_without_offer(int stage) {
        state().g_bNoLongerShowVideoLine = true;
        begin(stage);
    }
    void miss(int times) {
        for (int shot = 0; shot < times; ++shot)
            play.play_shot(180, 0.02);
        play("wait 0.4");
    }
    // The result screen comes up some time after the last shot, so the press waits for it.
    void press_on_result(std::string_view button) {
        play("wait 2.5");
        play("tap {}", button);
        play("wait 0.5");
    }
    std::string shots_left() { return play.text("ChallengeTopInfo.text_leaveShootCount"); }

    test::Match play;
};

TEST(ChallengeShots, ShrinkWithTheStage) {
    // One shot fewer for every ten stages, never below 3. Stage 69 gives 10 - 6 = 4; stage 80
    // would give 2 and is held at 3. INT_MAX covers the far end of the range.
    for (const auto& [stage, shots] : {std::pair{1, 10}, {9, 10}, {10, 9}, {69, 4}, {79, 3}, {80, 3}, {INT_MAX, 3}})
        EXPECT_EQ(ChallengeTopInfo::shots_allowed(stage), shots) << stage;
}

TEST_F(Challenge, TheFifthStagePaysMoreAndTheNextCostsEnergyUntilThereIsNone) {
    ASSERT_TRUE(EnergyClock::spend()) << "starts the clock that restores it";
    // Set after the spending above, so that exactly one attempt can be paid for while the clock is
    // already running.
    state().myEnergy = 1;
    const long gold = play.gold();
    const int tickets = state().myTicket;
    begin(5);
    EXPECT_FALSE(play.shown("DialogSuperLine"));
    EXPECT_EQ(state().myEnergy.get(), 0);
    miss(1);
    play.pot(8);
    EXPECT_EQ(shots_left(), "9") << "a pot is free";
    EXPECT_EQ(play.pot(12)["won"], true);
    EXPECT_EQ(play.gold(), gold + 5000);
    EXPECT_EQ(state().myTicket.get(), tickets + 1);
    // One energy paid for the entry and the fifth stage gave one back: 1 - 1 + 1. The sixth stage
    // pays 2000 gold and no energy, so the attempt after it cannot be paid for.
    EXPECT_EQ(state().myEnergy.get(), 1);

    press_on_result("CongratulationWin.btn_nextStage");
    EXPECT_EQ(play.text("ChallengeTopInfo.text_challengeIndex"), "6");
    play("tap DialogSuperLine.btn_close");
    play.pot(8);
    play.pot(12);
    EXPECT_EQ(play.gold(), gold + 7000);
    press_on_result("CongratulationWin.btn_nextStage");
    EXPECT_TRUE(play.shown("DialogBuyEnergy"));
}

TEST_F(Challenge, OneReliveForDiamondsGivesTwoShotsAndThenTheStageIsLost) {
    begin_without_offer(80);
    miss(3);
    // The relive costs 5 diamonds. With 4 the player gets a prompt and keeps them, and the offer
    // stays open for another try.
    state().myDiamond = 4;
    play("tap DialogCanRelive.btn_continue");
    play("wait 0.4");
    play("tap DialogPrompt.btn_sure");
    EXPECT_EQ(state().myDiamond.get(), 4);

    state().myDiamond = 5;
    play("tap DialogCanRelive.btn_continue");
    EXPECT_EQ(state().myDiamond.get(), 0);
    EXPECT_EQ(shots_left(), "2");
    miss(2);
    // The relive is granted once in an attempt, so running out a second time goes straight to the
    // defeat.
    EXPECT_FALSE(play.shown("DialogCanRelive"));
    press_on_result("failedLose.btn_nextStage");
    EXPECT_EQ(shots_left(), "3");
    EXPECT_EQ(state().myChallengeIndex.get(), 80);

    // A retry is a new attempt and is offered the relive again. Closing that offer accepts the
    // defeat.
    miss(3);
    play("tap DialogCanRelive.btn_close");
    EXPECT_TRUE(play.shown("failedLose"));
}

TEST_F(Challenge, OnlyAWholeVideoRelives) {
    begin_without_offer(80);
    const int diamonds = state().myDiamond;
    miss(3);
    // In this dialog the video is behind btn_giveUp. Breaking it off leaves the player at 0 shots
    // with the offer still there.
    play.cancel_video("DialogCanRelive.btn_giveUp");
    EXPECT_EQ(shots_left(), "0");
    play.watch_video("DialogCanRelive.btn_giveUp");
    EXPECT_EQ(shots_left(), "2");
    EXPECT_EQ(state().myDiamond.get(), diamonds);
    play.pot(8);
    EXPECT_EQ(play.pot(12)["won"], true);
}

TEST_F(Challenge, TheLongerLineIsGrantedOnceAnAttemptAndItsOfferCanBeDeclinedForTheRun) {
    state().myDiamond = 9;
    begin(6);
    const float usual = state().m_nTotalLineLength;
    // Declining further offers does not close this one, so the line can still be bought right
    // after.
    play("tap DialogSuperLine.btn_noLongerShow");
    play("tap DialogSuperLine.btn_diamond");
    // The line has already been granted, so the icon opens nothing and the length grows by 8 once,
    // not twice.
    play("tap ChallengeTopInfo.btn_iconSuperLine");
    EXPECT_FALSE(play.shown("DialogSuperLine"));
    EXPECT_EQ(state().m_nTotalLineLength, usual + 8);

    play("enter 5 6");
    EXPECT_FALSE(play.shown("DialogSuperLine"));
    // The offer no longer opens by itself on a new attempt, but the icon still brings it up, with
    // the earlier choice marked.
    play("tap ChallengeTopInfo.btn_iconSuperLine");
    play("wait 0.4");
    EXPECT_TRUE(play.shown("DialogSuperLine.spr_select"));
    // The first line cost 5 of the 9 diamonds. The remaining 4 are too few, so this press must
    // take nothing and lengthen nothing.
    play("tap DialogSuperLine.btn_diamond");
    play.cancel_video("DialogSuperLine.btn_video");
    EXPECT_EQ(state().myDiamond.get(), 4);
    EXPECT_EQ(state().m_nTotalLineLength, usual);
    play.watch_video("DialogSuperLine.btn_video");
    EXPECT_EQ(state().m_nTotalLineLength, usual + 8);
}

} // namespace
