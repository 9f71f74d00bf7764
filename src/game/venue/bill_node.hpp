#pragma once

#include "game/prelude.hpp"
#include "game/state/define_data.hpp"

namespace game {

/// The bubble that shows the uncollected bills and collects them when it is tapped. The lobby and the venue have one
/// each.
class BillNode : public Behaviour {
public:
    /// A tick has added to the store, or would have but for the cap.
    void show_tick(bool grew);
    void ActivateAnimation(bool activate);

private:
    void on_create() override;
    void on_enable() override { ActivateAnimation(true); }
    void on_disable() override { FullMoenyAniOBj.set_active(false); }
    void on_frame() override { AddMoneyUpdateText(); }
    bool in_lobby() const;
    void AddMoneyUpdateText();
    void AddbillDoMove();
    Routine ReactivateAnimationAfterDelay(float delay);

    void collect();
    void showPopHint();
    void GetTempBill();
    void MoveMoney();
    void movetoend(SceneObject& bill);
    void DoMove(const BigInt& targetNumber);

    Field<ui::Button> BuddyOut{this, "BuddyOut"};
    Field<ui::Text> text_status{this, "text_status"}, text_amount{this, "text_amount"};
    Field<ui::Image> spr_stored{this, "spr_stored"};
    Field<SceneObject> FullMoenyAniOBj{this, "FullMoenyAniOBj"}, Chaopiao{this, "Chaopiao"};
    Field<SceneObject> btn_billImage{this, "btn_billImage"}; ///< where the bills fly
    Field<ui::Text> addbilltext{this, "addbilltext"};
    RoutineHandle blinking_;
    engine::Tween counting_;
    engine::Random scatter_;
};

} // namespace game
