#include "game/table/table_screens.hpp"

#include "game/match/ui_manager.hpp"

namespace game::table_screens {

namespace {

SceneObject* open(const std::string& name) {
    return UIManager::LoadPrefebs("GameAnimations/daochu/" + name, UIManager::Instance()->object());
}

} // namespace

void show_win(const Winnings&) {
    open("gongxihuosheng");
}

void show_defeat() {
    open("yihanshibai");
}

void show_frame_winner(int) {
    UIManager::Instance()->GetUI("DialogLocalDoubleResult");
}

void show_rank_win(const Winnings&, const RankLadder::Step& step) {
    open("RankModeWin");
    if (step.tier_reward_due())
        open("RankLevelUp");
}

void show_rank_defeat(const RankLadder::Step&) {
    open("RankModeLose");
}

} // namespace game::table_screens
