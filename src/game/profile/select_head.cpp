/*
 * Lets the player try portraits, and writes the choice to the game state only on confirmation. A
 * tap moves the mark and the pending index; closing without confirming leaves the state as it was.
 */
#include "game/lobby/hall_ui_manager.hpp"
#include "game/profile/player_info.hpp"
#include "game/state/game_manager.hpp"

namespace game {

namespace {

/// Picks the player's portrait. It opens with the one in use picked.
class SelectHead : public Behaviour {
    void on_create() override {
        btn_close->on_click(this, &SelectHead::OnCloseClick);
        btn_sure->on_click(this, &SelectHead::OnSureClick);
        // The list needs a button for each head. The index is captured by value, so each button
        // keeps its own.
        for (int head = 0; head < Tuning::head_count; ++head)
            list_btnSelectHead[head]->on_click(this, [this, head] { OnSelectHeadClick(head); });
    }

    // Closing only hides the panel, so an abandoned pick is reset here at the next opening.
    void on_enable() override {
        mark("spr_nowUse", state().myHeadIndex);
        OnSelectHeadClick(state().myHeadIndex);
    }

    // Lights the named mark on one head and puts it out on the others. The marks for in use and
    // picked are separate children, so one head can show both.
    void mark(std::string_view name, int marked) const {
        for (int head = 0; head < Tuning::head_count; ++head)
            list_btnSelectHead[head]->object().at(name).set_active(head == marked);
    }

    void OnSelectHeadClick(int index) {
        m_nSelectIndex = index;
        mark("spr_nowSelect", index);
    }

    void OnSureClick() {
        // Stored first, because the profile's redraw reads it from the state.
        state().myHeadIndex = m_nSelectIndex;
        HallUIManager::Instance()->updateMyHead();
        PlayerInfo::Instance()->updateMyHead();
        OnCloseClick();
    }

    void OnCloseClick() { object().set_active(false); }

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_sure{this, "btn_sure"};
    FieldList<ui::Button> list_btnSelectHead{this, "list_btnSelectHead"};
    int m_nSelectIndex = 0;
};
REGISTER_BEHAVIOUR(SelectHead);

} // namespace

} // namespace game
