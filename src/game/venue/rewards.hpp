#pragma once

#include "game/prelude.hpp"
#include "game/state/room_rewards.hpp"

namespace game {

/// An icon's path and the count below it.
using RewardSlot = std::pair<std::string, std::string>;
std::vector<RewardSlot> level_reward_slots(int gold, int tickets);
std::vector<RewardSlot> room_reward_slots(const GetDataByID::DataItem& data);
/// Into the children of `row`, each a reward slot of the kit.
void fill_reward_slots(const SceneObject& row, const std::vector<RewardSlot>& slots);

/// The rewards of a newly opened room, with an offer to equip its item.
class CongratulationsBR : public Singleton_<CongratulationsBR> {
public:
    /// Shows the rewards of a room, and pays them if they are still owed.
    void ShowFiveReawrd(int stage);

private:
    void RegisterInstance() override;
    void EquipBtnFun();
    void CloseBtnFun() { object().destroy(); }

    Field<SceneObject> Gxhd{this, "Gxhd"}, NewBallRoomobj{this, "NewBallRoomobj"};
    Field<ui::Button> btn_sureGet{this, "btn_sureGet"}, btn_equipPro{this, "btn_equipPro"}, CloseBtn{this, "CloseBtn"};
    std::optional<Item> item_;
};

} // namespace game
