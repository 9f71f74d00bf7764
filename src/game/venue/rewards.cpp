/*
 * Turns reward data into pairs of icon and count, and shows them in a row of slots. The room
 * dialog and the two GetReward methods use the same data for what is shown and what is paid, but
 * the payment is a separate call after the slots are filled. Payment goes through VenueDues,
 * except in GetReward::ShowFiveReawrd, which grants directly.
 */
#include "game/venue/rewards.hpp"

#include "game/lobby/get_reward.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/venue/dues.hpp"
#include "game/venue/facilities.hpp"

namespace game {

REGISTER_BEHAVIOUR(CongratulationsBR);

namespace {

RewardSlot slot_of(AwardType currency, int amount) {
    return {currency_icon(currency), std::to_string(amount)};
}

} // namespace

std::vector<RewardSlot> level_reward_slots(int gold, int tickets) {
    return {slot_of(AwardType::gold, gold), slot_of(AwardType::ticket, tickets)};
}

std::vector<RewardSlot> room_reward_slots(const GetDataByID::DataItem& data) {
    // The order is that of the slots in the row. Several fields serve as amounts here: price holds
    // diamonds, itemType tickets and itemValue experience.
    return {slot_of(AwardType::diamond, data.price),
            slot_of(AwardType::gold, data.gold),
            slot_of(AwardType::ticket, data.itemType),
            {data.itemName, "1"},
            slot_of(AwardType::exp, data.itemValue)};
}

// The row needs at least as many children as there are slots; further children are left as they
// are. An empty icon path keeps the sprite that the slot already has.
void fill_reward_slots(const SceneObject& row, const std::vector<RewardSlot>& slots) {
    for (std::size_t index = 0; const auto& [icon, count] : slots) {
        const SceneObject& slot = row.child(index++);
        if (!icon.empty())
            slot.at<ui::Image>("icon").set_sprite(icon);
        slot.at<ui::Text>("text_count").set_text(count);
    }
}

void CongratulationsBR::RegisterInstance() {
    Singleton_::RegisterInstance();
    CloseBtn->on_click(this, &CongratulationsBR::CloseBtnFun);
    btn_sureGet->on_click(this, &CongratulationsBR::CloseBtnFun);
    btn_equipPro->on_click(this, &CongratulationsBR::EquipBtnFun);
    fit_to_long_screen(*Gxhd);
}

void CongratulationsBR::ShowFiveReawrd(int stage) {
    constexpr float close_delay_seconds = 1;
    play_sound(Sound::AudioGetReward);
    const GetDataByID::DataItem data = GetDataByID::GetData(stage);
    fill_reward_slots(*NewBallRoomobj, room_reward_slots(data));
    VenueDues().pay_room_reward();
    // Kept for the equip button, which is pressed after the local data is gone.
    item_ = data.item;
    // With an item, its two buttons are the way out. Without one they are hidden, and CloseBtn
    // appears after a second.
    btn_sureGet.set_active(item_.has_value());
    btn_equipPro.set_active(item_.has_value());
    if (item_)
        NewBallRoomobj->at<ui::Text>("text_item").set_text(item_->name());
    else
        call_later("ShowCloseFun", close_delay_seconds, [this] { CloseBtn.set_active(true); });
}

void CongratulationsBR::EquipBtnFun() {
    // An item that is not owned is left unequipped, but the dialog closes either way.
    if (item_ && item_->owned())
        item_->equip();
    CloseBtnFun();
}

void GetReward::ShowTwoReawrd(int _stage) {
    // A number outside 2 to 5 has no row, so nothing is shown or paid.
    if (!is_facility(_stage))
        return;
    const DefineData::Facility& reached = Venue().facility(_stage).row();
    setRewardInfo(reached.gold, 0, 0, reached.Ticket, "", 0);
    VenueDues().pay_level_reward();
}

void GetReward::ShowFiveReawrd(int _stage) {
    const GetDataByID::DataItem data = GetDataByID::GetData(_stage);
    // A room without an item shows and grants nothing here, not even its currencies.
    if (!data.item)
        return;
    for (int slot = 0; const auto& [icon, count] : room_reward_slots(data))
        fill_slot(slot++, icon, count);
    line_up(obj_reward.all());
    data.grant_all();
}

} // namespace game
