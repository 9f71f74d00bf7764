#pragma once

#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "support/table.hpp"

namespace test {

/// A player in the lobby who has the four starting items and has signed in today.
class Shopper : public Table {
public:
    explicit Shopper(app::Options options = {});

    /// After a start or a restart.
    void reach_lobby();
    void open_shop();
    void open_bag();
    /// Taps, and waits for what that sets moving.
    void press(std::string_view target);
    void double_tap(std::string_view target);
    /// Closes the reward pop-up, which must be there.
    void take_reward();
    /// A tab that is already chosen is left alone.
    void choose(std::string_view tab);
    bool chosen(std::string_view tab) const;

    static long long balance(game::ItemPriceType currency);
    static void set_balance(game::ItemPriceType currency, long long amount);
    static std::vector<game::Item> all_items();
    static std::string cell(const game::Item& item) { return fmt::format("item_{}", item.code()); }
};

} // namespace test
