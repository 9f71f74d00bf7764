// From the lobby to the table and back, in each kind of match.
#include "driver/targets.hpp"
#include "engine/core/clock.hpp"
#include "engine/storage/preferences.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "match.hpp"

#include <set>

namespace {

using namespace game;
using std::pair;

// Plays whole matches through the lobby, the match search, the table and the result screens, and
// checks what they do to gold, rank, experience and energy. The tests share one fixture, whose
// player drives the game by text commands while the assertions read the screens and the game
// state. Most tests begin in the lobby, pay a fee, end the match by a shortcut or by real shots,
// then try the video offer twice: cancelled, which must change nothing, and watched to the end.
// Expected amounts build on the starting 50000 gold and on the steps before, so the order of steps
// inside a test matters.
class Road : public testing::Test {
protected:
    // The rank panel has to be open before its match button can be tapped; the pause lets it
    // arrive.
    void open_rank_panel() {
        play("tap HallUIManager.btnRank");
        play("wait 1");
    }

    test::Match play;
};

TEST_F(Road, TheWelcomeGiftThenARankedMatchWonAndOneLost) {
    play.restart();
    play("until NewPlayerRewardWindow");
    play("wait 0.5");
    play("tap NewPlayerRewardWindow.GetAwardBtn");
    play("wait 1");
    play.close_reward();
    play.until_lobby();
    open_rank_panel();
    // Two quick taps must start one search and take one fee: the gold ends at 45000, not 40000.
    play.double_tap("RankWaitNew.btn_matchPlayer");
    EXPECT_EQ(play.gold(), 50000) << "nothing is charged while it searches";
    play("gone NowMatching.btn_close 7");
    EXPECT_EQ(play.gold(), 45000);
    play("until VsPlayerAnimation 1.6");
    EXPECT_EQ(play.text("VsPlayerAnimation.text_myLevel"), "Bronze V");
    // The rival differs from run to run, so the expected name is put together from the state
    // instead of being written out.
    EXPECT_EQ(play.text("VsPlayerAnimation.text_rivalNick"), "Guest " + state().strRivalNick);
    play("until UIManager 1.8");
    // A player of rank 0 meets ranks 0 to 4, and rank / 5 + 1 gives level 1 for each of those.
    EXPECT_EQ(state().g_nAILevel, 1);

    play.end_frame(true);
    EXPECT_EQ(play.text("RankModeWin.txt_reward[0]"), "10000");
    EXPECT_EQ(play.text("RankModeWin.txt_reward[1]"), "50");
    EXPECT_FALSE(play.shown("RankModeWin.obj_reward[2]"));
    EXPECT_EQ(play.gold(), 55000);
    // The win alone gives (0, 1). Cancelling the video leaves that standing, and watching it
    // through adds one more.
    play.cancel_video("RankModeWin.btn_video");
    EXPECT_EQ(play.rank(), pair(0, 1));
    play.watch_video("RankModeWin.btn_video");
    // The host reports the same video as complete once more. The reward has already been given, so
    // the rank must stay at (0, 2).
    play("host watchVideoComplete");
    EXPECT_EQ(play.rank(), pair(0, 2));
    EXPECT_FALSE(play.shown("RankModeWin.btn_video"));

    play("tap RankModeWin.btn_nextStage");
    play.until_lobby();
    // The panel is not opened again here: going on from a won match leads back to the lobby with
    // the rank panel showing.
    play("tap RankWaitNew.btn_matchPlayer");
    play.end_frame(false);
    play.cancel_video("RankModeLose.btn_video");
    EXPECT_EQ(play.rank(), pair(0, 1));
    // The defeat took (0, 2) down to (0, 1), and this video gives the lost step back. That is
    // confirmed by the (0, 2) read after the restart.
    play.watch_video("RankModeLose.btn_video");
    play("tap RankModeLose.btn_goHome");
    play.until_lobby();
    EXPECT_TRUE(play.fails("tap RankWaitNew.btn_matchPlayer")) << "the way home opens no panel";

    // Starting again shows that the results were saved and not just held in memory. The gold is
    // 50000 - 5000 + 10000 - 5000 = 50000.
    play.restart();
    play.until_lobby();
    EXPECT_EQ(play.rank(), pair(0, 2));
    EXPECT_EQ(play.gold(), 50000);
    EXPECT_EQ(pair(state().m_nMyAccountLevel.get(), state().m_nMyAccountExp.get()), pair(1, 50 + 20 - 30));
}

// A defeat at level 5 with no step gained there falls back to level 4 with one step. The 5000 fee
// is not returned to a player who walks out.
TEST_F(Road, LeavingARankedMatchIsADefeat) {
    state().m_nMyRankLevel = 5;
    open_rank_panel();
    play("tap RankWaitNew.btn_matchPlayer");
    play("until UIManager");
    // The way out leads through three screens, and each button exists only after the one before it
    // was pressed, so the order is fixed.
    for (const char* button : {"UIManager.btn_setting", "MySetting.btn_goHall", "DialogPrompt.btn_exitGame"}) {
        play("wait 0.5");
        play("tap {}", button);
    }
    play.until_lobby();
    EXPECT_EQ(play.rank(), pair(4, 1));
    EXPECT_EQ(play.gold(), 45000);
}

TEST_F(Road, TheRankedFeeIsTestedOfferedForAVideoAndNotChargedForACancelledSearch) {
    open_rank_panel();
    // Exactly the fee is enough to begin a search, while 4999 further down is one short.
    play.set_gold(5000);
    play("tap RankWaitNew.btn_matchPlayer");
    play("wait 1.3");
    play("tap NowMatching.btn_close");
    // Waits past the time a search would have ended, so that a charge still pending after the
    // cancellation would show.
    play("wait 10");
    EXPECT_EQ(play.gold(), 5000);
    EXPECT_TRUE(play.shown("HallUIManager"));

    play.set_gold(4999);
    // With videos switched off there is nothing to offer a player who cannot pay: no dialog, no
    // search, and no entry cost recorded.
    state().g_bIsNeedVideoAd = false;
    play("tap RankWaitNew.btn_matchPlayer");
    EXPECT_FALSE(play.shown("DialogVideoPlay") || play.shown("NowMatching"));
    EXPECT_EQ(state().m_nEnterCostGold, 0);

    state().g_bIsNeedVideoAd = true;
    play("tap RankWaitNew.btn_matchPlayer");
    play("wait 0.5");
    // A cancelled video neither admits the player nor touches the gold. The dialog stays usable,
    // since the next step starts the video from it again.
    play.cancel_video("DialogVideoPlay.btn_videoStart");
    EXPECT_EQ(play.gold(), 4999);
    play.watch_video("DialogVideoPlay.btn_videoStart");
    play("until UIManager");
    EXPECT_EQ(play.gold(), 4999) << "the video paid the fee";
}

// With this flag at 1, the match button first brings up the cue offer, and the search is held back
// until that offer is closed.
TEST_F(Road, MatchingWaitsForTheLentCueOffer) {
    state().g_nNewPlayerPackageCueOver = 1;
    open_rank_panel();
    play("tap RankWaitNew.btn_matchPlayer");
    play("wait 8");
    EXPECT_FALSE(play.shown("NowMatching"));
    play("tap VideoFreeCue.btn_close");
    play("until NowMatching 1");
}

TEST_F(Road, TheOpponentIsOfANearbyRank) {
    // Opponents lie within four ranks, cut off at 0 and 30. Rank 2 would reach from -2 to 6 and so
    // meets 0 to 6; rank 30 meets 26 to 30.
    for (const auto& [level, lowest, highest] : {std::tuple{2, 0, 6}, {30, 26, 30}}) {
        std::set<int> met;
        state().m_nMyRankLevel = level;
        // The assertion after the loop wants both ends of the range to turn up, not just to be
        // respected, so the number of searches must be large enough for that.
        for (int search = 0; search < 40; ++search) {
            // Admission and search are called directly, which passes by the panel and makes forty
            // rounds quick.
            HallUIManager::Instance()->admit(GameModeRank, level, 1, false, {});
            HallUIManager::Instance()->ShowMatching();
            // The close button goes away once a rival has been found, so the rival's rank is read
            // after that.
            play("gone NowMatching.btn_close 6.6");
            met.insert(state().m_nRivalRankLevel);
            EXPECT_EQ(state().g_nAILevel, state().m_nRivalRankLevel / 5 + 1);
            // Removing the search screen keeps it from going on to the table, so the next round
            // can start from the lobby.
            driver::need_target("NowMatching").destroy();
            play("gone NowMatching");
        }
        EXPECT_EQ(pair(*met.begin(), *met.rbegin()), pair(lowest, highest));
    }
}

TEST_F(Road, TheOlderRankPanelHasShortcutsAndNeverOffersACue) {
    state().g_nNewPlayerPackageCueOver = 1;
    // The lobby's rank button opens RankWaitNew, so this panel is asked for by name.
    HallUIManager::Instance()->GetUI("RankWait");
    EXPECT_EQ(play.text("RankWait.btn_buyGold"), "50000");
    for (const auto& [button, screen] : {pair{"btn_buyGold", "MyShop"},
                                         {"btn_shop", "MyShop"},
                                         {"btn_bagCue", "MyBag"},
                                         {"btn_bagDecorate", "MyBag"},
                                         {"btn_setting", "MySetting"},
                                         {"btn_matchPlayer", "NowMatching"}}) {
        play("tap RankWait.{}", button);
        // Looking up the screen is also the check that the button opened it. It is then removed to
        // uncover the panel for the next button.
        driver::need_target(screen).destroy();
        play("wait 0.3");
    }
    play("tap RankWait.btn_close");
    EXPECT_FALSE(play.shown("RankWait"));
}

TEST_F(Road, AnOpponentsRoomWonByRealShotsAndDoubledByAVideo) {
    play("tap HallUIManager.btnVsAI");
    play("wait 0.5");
    // A double tap must pay the 2000 fee once. The win then brings 4000, and the video another
    // 4000: 48000, 52000, 56000.
    play.double_tap("HallUIManager.btnLevel[0]");
    play("until UIManager");
    EXPECT_EQ(play.gold(), 48000);
    play("settle");
    play.clear_table();
    // The 8 goes down last, after 1 to 7, because in eight-ball it wins only when the player's own
    // group is gone.
    for (int number = 1; number <= 8; ++number)
        play.pot(number);
    play("wait 1");
    EXPECT_EQ(play.text("CongratulationWin.text_gameType"), "Sleepy Snail");
    EXPECT_EQ(play.text("CongratulationWin.txt_reward[0]"), "4000");
    EXPECT_EQ(play.text("CongratulationWin.txt_reward[1]"), "20");
    play.cancel_video("CongratulationWin.btn_videoReward");
    EXPECT_EQ(play.gold(), 52000);
    play.watch_video("CongratulationWin.btn_videoReward");
    EXPECT_EQ(play.gold(), 56000);
    play.close_reward();
    EXPECT_FALSE(play.shown("CongratulationWin.btn_videoReward"));
    play("tap CongratulationWin.btn_nextStage");
    play.until_lobby();
    EXPECT_TRUE(play.shown("HallUIManager.panel_level"));
    EXPECT_EQ(play.gold(), 56000);
}

TEST_F(Road, AMatchRoomLostAndRefundedByAVideo) {
    play("tap HallUIManager.btnVsPlayer");
    play("wait 0.5");
    // This room costs 10000, which leaves 40000. The video after a defeat returns the fee and no
    // more.
    play("tap HallUIManager.btnMatchLevel[1]");
    play.end_frame(false);
    EXPECT_EQ(play.text("failedLose.text_gameType"), "Lantern Hall");
    play.cancel_video("failedLose.btn_video");
    EXPECT_EQ(play.gold(), 40000);
    play.watch_video("failedLose.btn_video");
    EXPECT_EQ(play.gold(), 50000);
    play.close_reward();
    play("tap failedLose.btn_nextStage");
    play.until_lobby();
    EXPECT_TRUE(play.shown("HallUIManager.panel_match"));
}

TEST_F(Road, PracticeOffersNoVideoForAnEarlierMatchsFee) {
    // Stands for a fee left over from an earlier match. Practice costs nothing, so neither result
    // screen may double or refund this amount.
    state().m_nEnterCostGold = 10000;
    for (const auto& [won, screen] : {pair{false, "failedLose"}, {true, "CongratulationWin"}}) {
        play("tap HallUIManager.btnFreePractice");
        play.end_frame(won);
        EXPECT_FALSE(play.shown("failedLose.btn_video") || play.shown("CongratulationWin.btn_videoReward"));
        play("tap {}.btn_nextStage", screen);
        play.until_lobby();
        EXPECT_EQ(state().nGameMode, GameModeNone);
    }
}

TEST_F(Road, ASeriesOfNineFramesAndTheNext) {
    play("tap HallUIManager.btnVsFriend");
    for (int frame = 1; frame < 9; ++frame) {
        // The right player takes frames 3, 6 and 9, so after frame n the right count is n / 3 in
        // whole numbers: 1 after frame 5, 2 after frame 8.
        const bool left_wins = frame % 3 != 0;
        play.end_frame(left_wins, 0.5);
        EXPECT_EQ(play.text("LocalDoubleResult.text_winPlayer"), left_wins ? "Player 1 wins!" : "Player 2 wins!");
        EXPECT_EQ(play.text("LocalDoubleResult.text_rightWinCount"), std::to_string(frame / 3));
        play("tap LocalDoubleResult.btn_nextGame");
    }
    // The ninth frame closes the series on a different screen, at 6 to 3. The left player already
    // had five wins after frame 7, yet the series was played out.
    play.end_frame(false);
    EXPECT_EQ(play.text("CongratulationWin.text_leftWinCount"), "6");
    EXPECT_EQ(play.text("CongratulationWin.text_rightWinCount"), "3");
    EXPECT_EQ(play.text("CongratulationWin.btn_nextStage"), "New series");
    play("tap CongratulationWin.btn_nextStage");
    // A count of 1, not 7, shows that the new series starts from zero.
    play.end_frame(true);
    EXPECT_EQ(play.text("LocalDoubleResult.text_leftWinCount"), "1");
    play("tap LocalDoubleResult.btn_exitGame");
    play.until_lobby();
    EXPECT_EQ(play.gold(), 50000);
}

TEST_F(Road, TheNextStageAndARetryCostOneEnergyEach) {
    state().myEnergy = 3;
    // Energy comes back with time, so the saved restore time is set to now and the counts below
    // depend on spending alone.
    engine::preferences().set("qv_dorvu_energy_restore_time", engine::wall_clock().now().text());
    play("tap HallUIManager.btnChallenge");
    play.end_frame(true);
    // Entering took one of the three and the next stage takes one, however often it is tapped: 3 -
    // 1 - 1 = 1.
    play.double_tap("CongratulationWin.btn_nextStage");
    EXPECT_EQ(state().myEnergy.get(), 1);
    play.end_frame(false);
    EXPECT_EQ(play.text("failedLose.btn_nextStage"), "Retry");
    play.double_tap("failedLose.btn_nextStage");
    EXPECT_EQ(state().myEnergy.get(), 0);
    EXPECT_EQ(state().myChallengeIndex.get(), 2);

    play.end_frame(false);
    // With no energy left the retry is refused: the purchase dialog opens and the result screen
    // stays where it is.
    play("tap failedLose.btn_nextStage");
    EXPECT_TRUE(play.shown("DialogBuyEnergy") && play.shown("failedLose"));
}

} // namespace
