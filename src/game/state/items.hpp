#pragma once

#include "game/state/catalogs.hpp"

#include <optional>

/// The rules of owning, granting, equipping and paying, each in one place.
namespace game {

/// The currencies, whose values are also their reward codes, and the kinds of item.
enum class AwardType { gold, diamond, bill, ticket, exp, power, cue, shoot, inHole, Table };

inline bool is_item(AwardType type) {
    return type >= AwardType::cue;
}

namespace ItemHaveState {
inline constexpr int NotOwned = 0, Owned = 1, Equipped = 2;
}

struct Price {
    ItemPriceType type = ItemPriceType::Gold;
    std::string amount; ///< decimal digits; for what is not for sale, how it is won

    bool for_sale() const { return type <= ItemPriceType::Bill; }
    bool affordable() const;
    /// Charges it, unless it cannot be afforded or is no price.
    [[nodiscard]] bool pay() const;
    /// The text id of the tip that says what is short.
    const char* shortage_text_id() const;
};

/// A row of one of the four catalogs.
struct Item {
    AwardType kind = AwardType::cue;
    int row = 0;

    static int count_of(AwardType kind);
    static Item equipped_of(AwardType kind);
    /// By its id text, such as "3-1" or "7".
    static std::optional<Item> by_id(AwardType kind, std::string_view id);
    /// By its reward code: 10, 1000, 2000 or 3000, plus the row.
    static std::optional<Item> by_code(int code);

    int code() const;
    std::string id() const;
    std::string name() const;
    std::string grade() const;
    Price price() const;
    std::string icon() const;

    bool owned() const;
    bool equipped() const;
    bool lent() const;

    /// For good. It stays equipped if it was, and a lent cue loses its end time.
    void grant() const;
    /// A cue, for a time or for that much longer. One that is owned for good stays so.
    void lend(int hours, int minutes) const;
    /// In place of the equipped one of its kind.
    void equip() const;

    bool operator==(const Item&) const = default;
};

void grant(AwardType currency, long long amount);
/// By reward code: that much of a currency, or the item.
void grant_reward(int code, long long count);
/// The sprite path, in the current language where that matters.
std::string currency_icon(AwardType currency);

} // namespace game
