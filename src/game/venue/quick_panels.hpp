#pragma once

#include "framework/panel_base.hpp"
#include "game/prelude.hpp"
#include "game/venue/facilities.hpp"

namespace game {

/// The base of the two panels that a quick button opens: one buys a step, the other a level.
class QuickPanel : public Billiard::PanelBase {
public:
    /// `nType` is the index of the quick button.
    void SetGetInfo(int nRoomID, int nType);
    void DelayEnableBtn() { btn_levelUp->set_interactable(true); }

protected:
    int facility_number() const { return FacilityAim + m_nType; }
    void ChangeImageAndText();

    int m_nType = 0;
    Field<ui::Button> btn_levelUp{this, "btn_levelUp"};

private:
    void OnPanelCreated() override;
    virtual void show(const Venue& venue, const Facility& facility) = 0;
    virtual void LevelUpCallBack() = 0;

    Field<ui::Text> text_title{this, "text_title"}, text_costBill{this, "text_costBill"};
};

} // namespace game
