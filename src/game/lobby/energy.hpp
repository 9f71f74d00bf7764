#pragma once

#include "game/prelude.hpp"

namespace game {

/// The energy counter, which runs the restore clock while it is shown.
class MyEnergyShow : public Behaviour {
public:
    void updateProperty();
    void SetBtnInteractable(bool bEnable) { object().need<ui::Button>().set_interactable(bEnable); }
    /// Shows it as full.
    void SetEnergyStopRestore() { show(0); }

private:
    void on_create() override { on_frame(); }
    void on_frame() override;
    void show(int seconds_to_next);

    Field<ui::Text> text_limit{this, "text_limit"};
    Field<ui::Text> text_energy{this, "text_energy"};
    Field<ui::Text> text_restoreTtime{this, "text_restoreTtime"};
    Field<SceneObject> spr_plus{this, "spr_plus"};
};

/// Sells one point of energy for diamonds, or gives it for a video.
class DialogBuyEnergy : public Behaviour {
public:
    /// Runs after the energy has been gained.
    void setSureCallBack(Action act_sure);

private:
    void on_create() override;
    void on_start() override;
    void OnBuyClick();
    void ShowVideo();
    void GetVideoReward();

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_video{this, "btn_video"};
    Field<ui::Button> btn_buy{this, "btn_buy"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    Action sureAction;
};

} // namespace game
