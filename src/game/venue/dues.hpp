#pragma once

#include "game/state/define_data.hpp"
#include "game/state/items.hpp"

namespace game {

/// What the player has earned in the venue and an animation has yet to hand over. It is stored with the action that
/// earned it, so it is paid once even when that animation never ends.
class VenueDues {
public:
    void owe_bills(const BigInt& amount) const { bills_ += amount; }
    void owe_level_reward(int gold, int tickets) const;
    void owe_room_reward(int room) const;

    /// No more than is owed.
    void pay_bills(const BigInt& amount) const;
    void pay_level_reward() const;
    void pay_room_reward() const;
    void pay_all() const;

private:
    StoredBig bills_{stored_numbers::bills_owed, "0"};
    StoredInt gold_{"VenueOwedGold"}, tickets_{"VenueOwedTickets"}, room_{"VenueOwedRoom"};
};

} // namespace game
