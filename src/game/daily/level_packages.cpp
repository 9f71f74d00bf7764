/*
 * Works out what the package of an account level and the daily package hold, and pays them out.
 * Both of() functions compute the amounts from the level alone and change nothing; grant() then
 * credits what the struct holds. Whether a package may be taken, or was taken before, is for the
 * caller to check.
 */
#include "game/daily/level_packages.hpp"

#include <algorithm>

namespace game {

namespace {

/// Each is the item that its catalog says is won by account levels.
struct LevelItem {
    int level;
    AwardType kind;
    const char* id;
};
constexpr LevelItem level_items[] = {{1, AwardType::cue, "1-3"},   {4, AwardType::shoot, "8"},
                                     {7, AwardType::inHole, "10"}, {10, AwardType::Table, "8"},
                                     {13, AwardType::cue, "4-1"},  {15, AwardType::cue, "5-4"}};

constexpr int package_gold_a_level = 10'000, package_diamonds_a_level = 10;
constexpr int daily_gold_a_level = 2'000, daily_bill_a_level = 100'000;
constexpr int levels_to_a_daily_step = 3;

} // namespace

// Level 4 gives 40,000 gold, 40 diamonds, 4 tickets and the shoot item "8". Level 5 has no entry
// in the table and so no item.
LevelPackage LevelPackage::of(int level) {
    level = std::max(level, 1);
    const auto entry = std::ranges::find(level_items, level, &LevelItem::level);
    return {level * package_gold_a_level, level * package_diamonds_a_level, level,
            entry == std::end(level_items) ? std::nullopt : Item::by_id(entry->kind, entry->id)};
}

void LevelPackage::grant() const {
    if (item)
        item->grant();
    // The `game::` is needed, because the member grant() hides the free function of that name.
    game::grant(AwardType::gold, gold);
    game::grant(AwardType::diamond, diamonds);
    game::grant(AwardType::ticket, tickets);
}

DailyPackage DailyPackage::of(int level) {
    level = std::max(level, 1);
    // Levels 1 to 3 give step 1, levels 4 to 6 step 2. Level 7 gives 14,000 gold, 3 energy,
    // 700,000 bill and 3 tickets.
    const int step = (level - 1) / levels_to_a_daily_step + 1;
    return {level * daily_gold_a_level, step, level * daily_bill_a_level, step};
}

void DailyPackage::grant() const {
    game::grant(AwardType::gold, gold);
    game::grant(AwardType::power, energy);
    game::grant(AwardType::bill, bill);
    game::grant(AwardType::ticket, tickets);
}

} // namespace game
