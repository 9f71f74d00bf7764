/*
 * Redraws the icons of the balls still to pot from two lists, one for each player. Deciding the
 * groups may swap the lists and potting a ball shortens one, and both paths end in a repaint of
 * the two rows.
 */
#include "game/table/remaining_balls.hpp"

#include "game/state/game_manager.hpp"
#include "game/table/pop_ups.hpp"
#include "game/table/table_frame.hpp"

namespace game {

REGISTER_BEHAVIOUR(InHoleBallUIController);

namespace {

bool left_has_stripes() {
    return state().g_nPlayer1OwnSolid == 2;
}

void show_icons(const FieldList<ui::Image>& slots, const std::vector<int>& balls) {
    for (std::size_t slot = 0; ui::Image * icon : slots.all()) {
        icon->set_sprite(slot < balls.size() ? fmt::format("Balls/icon_{}", balls[slot]) : "Balls/empty_slot");
        ++slot;
    }
}

} // namespace

void InHoleBallUIController::showAllTargetBall() {
    m_bIsShowBall = true;
    PlayerTurnInfo::show(0, TurnBannerAction::Groups, left_has_stripes());
    // The lists start with the solids on the left. Swapping whole lists keeps balls potted earlier
    // off the icons, but a second call with the same owner would swap them back.
    if (left_has_stripes())
        std::swap(onTableBallIndexLeft, onTableBallIndexRight);
    show();
}

void InHoleBallUIController::hideInHoleBall(int i) {
    if (state().nGameMode == GameModeFreePractice || state().nGameMode == GameModeStageEditor)
        return;
    // Potting the 5 from {5} leaves {8}; potting the 8 from {8} puts it straight back, so the
    // erasing here does not leave a list empty.
    for (std::vector<int>* balls : {&onTableBallIndexLeft, &onTableBallIndexRight})
        if (std::erase(*balls, i) > 0 && balls->empty())
            balls->push_back(black_number);
    show();
}

void InHoleBallUIController::show() const {
    show_icons(ballPosLeft, onTableBallIndexLeft);
    show_icons(ballPosRight, onTableBallIndexRight);
    obj_openTable.set_active(!m_bIsShowBall);
    obj_slots.set_active(m_bIsShowBall);
}

} // namespace game
