/*
 * Opens the result screens and hands them the amounts or the ladder step to show. Nothing is
 * granted or stored here, so the caller must have settled the rewards first.
 */
#include "game/table/table_screens.hpp"

#include "game/match/match_results.hpp"
#include "game/match/rank_results.hpp"
#include "game/match/ui_manager.hpp"

namespace game::table_screens {

void show_win(const Winnings& winnings) {
    open_over_table("gongxihuosheng")
        .need<CongratulationWin>()
        .setRewardInfo(winnings.gold, winnings.experience, winnings.tickets, winnings.energy);
}

void show_defeat() {
    open_over_table("yihanshibai");
}

void show_frame_winner(int winner) {
    // Without a dialog the winner is simply not shown.
    if (SceneObject* dialog = UIManager::Instance()->GetUI("DialogLocalDoubleResult"))
        dialog->need<LocalDoubleResult>().SetWinnerID(winner);
}

void show_rank_win(const Winnings& winnings, const RankLadder::Step& step) {
    // The reference keeps both calls on the one screen just opened.
    auto& screen = open_over_table("RankModeWin").need<RankModeWin>();
    screen.setRewardInfo(winnings.gold, winnings.experience, winnings.tickets, winnings.energy);
    screen.show(step);
}

void show_rank_defeat(const RankLadder::Step& step) {
    open_over_table("RankModeLose").need<RankModeLose>().show(step);
}

} // namespace game::table_screens
