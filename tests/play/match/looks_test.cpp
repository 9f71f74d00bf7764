// Every screen on the road of a match, in every language and screen shape.
#include "game/lobby/hall_ui_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "match.hpp"

namespace {

using namespace game;

// Takes an audited picture of each stage of a match, from the search for an opponent over play to
// the result screens, once for each set of options from every_look(). Results are not played out:
// the helpers of test::Match set the outcome and have the controller check it. The short waits
// choose the moment of an animation that the picture shows.
class MatchLooks : public testing::TestWithParam<app::Options> {
protected:
    test::Match play{GetParam()};
};

TEST_P(MatchLooks, TheWayIn) {
    // This window is opened through the manager, while the rank panel below is reached by its
    // lobby button.
    HallUIManager::Instance()->GetUI("RankWait");
    play("wait 0.5");
    play.audit("rank-wait");
    play("tap RankWait.btn_close");
    play("tap HallUIManager.btnRank");
    play("wait 1");
    play.audit("rank-panel");
    play("tap RankWaitNew.btn_matchPlayer");
    // Short enough to catch the search before the opponent's animation begins.
    play("wait 1.4");
    play.audit("matching");
    play("until VsPlayerAnimation");
    play("wait 1");
    play.audit("versus");
}

TEST_P(MatchLooks, ThePlayScreen) {
    play.enter_cleared(GameModeAiLevel);
    play("wait 0.4");
    play.audit("game-on");
    play.pot(1);
    // The first ball leaves the table open; the second one settles the groups.
    play.pot(9);
    play("wait 0.3");
    play.audit("groups");
    play("until UIManager.spr_leftTimeLimit 60");
    UIManager& screen = *UIManager::Instance();
    // The remainder runs 0, 1, 2, 0, 1, 2, so each of the three ratings appears at two pockets.
    for (int pocket = 0; pocket < 6; ++pocket)
        screen.ShowHoleRate(pocket, pocket % 3);
    screen.ShowHighRate(2);
    screen.ShowConnectingCount(12);
    play("wait 0.7");
    play.audit("praise");
    play("tap UIManager.btn_selectSide");
    play("wait 2");
    play.audit("spin");
}

TEST_P(MatchLooks, TheResults) {
    const auto result = [&](const char* picture, int mode, int level, bool won) {
        play("enter {} {}", mode, level);
        play.end_frame(won, 1.2);
        play.audit(picture);
    };
    result("win", GameModeMatch, 7, true);
    result("defeat", GameModeAiLevel, 4, false);
    result("frame", GameModeLocalDouble, 0, false);
    play("tap LocalDoubleResult.btn_nextGame");
    // With seven wins already counted, the next one brings the end of the series instead of
    // another frame's result.
    state().m_nLocalDoubleLeftWin = 7;
    play.end_frame(true, 1.2);
    play.audit("series");
    result("stage", GameModeChallenge, 5, true);
}

TEST_P(MatchLooks, TheRankedResults) {
    play.end_ranked(6, 1, true, 1.5);
    play.audit("star-won");
    // Above five stars the board gives way to a number.
    play.end_ranked(30, 11, true);
    play.audit("star-count");
    // Five stars fill level 19, so this win steps up to level 20 and into a new tier.
    play.end_ranked(19, 5, true);
    play.audit("tier");
    play("tap RankLevelUp.btn_anywhere");
    play("wait 0.3");
    play.audit("level-up");
    play.end_ranked(29, 5, true);
    play.audit("last-tier");
    play.end_ranked(26, 4, false, 1.3);
    play.audit("stars-lost");
    // One star does not cover the loss at level 30, so the level drops before the video gives a
    // star back.
    play.end_ranked(30, 1, false);
    play.watch_video("RankModeLose.btn_video");
    play.audit("level-down");
}

INSTANTIATE_TEST_SUITE_P(Every, MatchLooks, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
