/*
 * Keeps earned rewards as stored debts until they are paid; each debt is reduced or cleared before
 * its reward is granted, so a repeated call finds nothing left.
 */
#include "game/venue/dues.hpp"

#include "game/state/game_manager.hpp"
#include "game/state/room_rewards.hpp"

namespace game {

namespace {

int take(const StoredInt& owed) {
    const int amount = owed;
    if (amount != 0)
        owed = 0;
    return amount;
}

} // namespace

void VenueDues::owe_level_reward(int gold, int tickets) const {
    gold_ += gold;
    tickets_ += tickets;
}

void VenueDues::owe_room_reward(int room) const {
    // There is space for one room number, so an earlier debt is paid now instead of being
    // overwritten.
    pay_room_reward();
    room_ = room;
}

void VenueDues::pay_bills(const BigInt& amount) const {
    // With 300 owed, a request for 500 pays 300, and the next one pays nothing.
    const BigInt paid = std::min(amount, bills_.get());
    if (paid == 0)
        return;
    bills_ += -paid;
    DefineData::Ins()->GetSuperMoney += paid;
    state().hooks.currencies_changed.emit();
}

void VenueDues::pay_level_reward() const {
    if (const int gold = take(gold_); gold > 0)
        grant(AwardType::gold, gold);
    if (const int tickets = take(tickets_); tickets > 0)
        grant(AwardType::ticket, tickets);
}

void VenueDues::pay_room_reward() const {
    if (const int room = take(room_); room > 0)
        GetDataByID::GetData(room).grant_all();
}

void VenueDues::pay_all() const {
    pay_bills(bills_.get());
    pay_level_reward();
    pay_room_reward();
}

} // namespace game
