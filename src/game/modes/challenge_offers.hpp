#pragma once

#include "framework/panel_base.hpp"
#include "game/prelude.hpp"

namespace game {

/// Offers more shots, for diamonds or a video, when a stage's have run out. Closing it loses the stage.
class DialogCanRelive : public Behaviour {
public:
    Action on_relive;

private:
    void on_create() override;
    void pay();
    void relive();
    void give_up();

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_giveUp{this, "btn_giveUp"}; ///< the video, whatever its name says
    Field<ui::Button> btn_continue{this, "btn_continue"};
    Field<ui::Text> text_price{this, "text_price"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
};

/// Offers a longer aim line for one attempt, for diamonds or a video.
class DialogSuperLine : public Billiard::PanelBase {
public:
    /// Its buttons are dead until this is called. Either action may be empty.
    void SetShowInfo(Action act_back, Action act_cancle);

private:
    static constexpr int m_nCostDiamond = 5;

    void OnPanelCreated() override;
    void enable_buttons(bool enabled) const;
    void DiamondCallBack();
    void toggle_offer() const;
    void close_with(const Action& action);

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_diamond{this, "btn_diamond"};
    Field<ui::Button> btn_video{this, "btn_video"};
    Field<ui::Button> btn_noLongerShow{this, "btn_noLongerShow"};
    Field<SceneObject> spr_select{this, "spr_select"};
    Field<ui::Text> text_price{this, "text_price"};
    Action actionBack;
    Action actionCancle;
};

} // namespace game
