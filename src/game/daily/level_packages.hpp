#pragma once

#include "game/state/items.hpp"

/// The gifts of the account levels 1 to 15. Level 0 shows those of level 1, and can take neither.
namespace game {

/// Once for each level.
struct LevelPackage {
    int gold, diamonds, tickets;
    std::optional<Item> item;

    static LevelPackage of(int level);
    void grant() const;
};

/// Once a day, at the player's own level.
struct DailyPackage {
    int gold, energy, bill, tickets;

    static DailyPackage of(int level);
    void grant() const;
};

} // namespace game
