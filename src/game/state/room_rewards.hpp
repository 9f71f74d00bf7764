#pragma once

#include "framework/singletons.hpp"
#include "game/state/items.hpp"

namespace game {

/// The rewards for opening the venue's rooms 2 to 10.
class GetDataByID : public Singleton_<GetDataByID> {
public:
    struct DataItem {
        int id = 0; ///< the room
        int level = 0;
        int price = 0; ///< diamonds
        int gold = 0;
        int itemType = 0;     ///< tickets
        std::string itemName; ///< the icon of `item`
        int itemValue = 0;    ///< experience
        std::optional<Item> item;

        void grant_all() const;
    };

    /// An empty row, and an error in the log, for any other room.
    static DataItem GetData(int id);
};

} // namespace game
