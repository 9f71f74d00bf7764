/*
 * Works out what opening a room pays, from the room's number and a fixed table of items, and
 * grants it. GetData() builds the row and grant_all() pays it out; `level` is only reported, not
 * granted.
 */
#include "game/state/room_rewards.hpp"

#include "game/state/tuning.hpp"

namespace game {

REGISTER_BEHAVIOUR(GetDataByID);

namespace {

constexpr int first_room = 2;
constexpr Table<Item, 9> room_items{{Item{AwardType::cue, 4},
                                     {AwardType::shoot, 6},
                                     {AwardType::inHole, 7},
                                     {AwardType::Table, 2},
                                     {AwardType::cue, 13},
                                     {AwardType::shoot, 11},
                                     {AwardType::inHole, 11},
                                     {AwardType::Table, 6},
                                     {AwardType::cue, 22}}};

} // namespace

GetDataByID::DataItem GetDataByID::GetData(int id) {
    // Rooms are numbered from 2 and the table from 0, so ids 2 to 10 map to entries 0 to 8.
    if (id < first_room || id >= first_room + room_items.size()) {
        engine::log::error("找不到ID为{}的数据！", id);
        return {};
    }
    const Item item = room_items[id - first_room];
    // Experience doubles with each room while the rest grows evenly: room 2 gives 1000 experience
    // and 20,000 gold, room 10 gives 256,000 and 100,000.
    return {.id = id,
            .level = 3 * (id - 1),
            .price = 10 * id,
            .gold = 10'000 * id,
            .itemType = id,
            .itemName = item.icon(),
            .itemValue = 1000 << (id - first_room),
            .item = item};
}

void GetDataByID::DataItem::grant_all() const {
    if (item)
        item->grant();
    grant(AwardType::exp, itemValue);
    grant(AwardType::gold, gold);
    grant(AwardType::diamond, price);
    grant(AwardType::ticket, itemType);
}

} // namespace game
