/*
 * Decides what the player owns, equips, borrows and pays, for four kinds of item through one
 * table. An Item is just a kind and a row; its state lives in GameManager and is read and changed
 * through the function and member pointers of its table entry. Price::pay and currency rewards
 * both go through the free function grant, where a payment is a negative amount. An end time marks
 * a cue as lent, so owned and lent together tell a loan from a cue owned for good.
 */
#include "game/state/items.hpp"

#include "engine/core/clock.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game {

namespace {

struct Kind {
    AwardType type;
    int first_code;
    int count;
    const char* icon_prefix;
    // Called here with -1 to ask for the state, or with an ItemHaveState value to set it.
    int (*ownership)(int row, int have);
    StoredInt Profile::*equipped_row;
};

// Must keep the order of AwardType from cue on, for kind_of uses the distance from cue as the
// index.
constexpr std::array<Kind, 4> kinds{{
    {AwardType::cue, 10, Tuning::cue_count, "Hall/CueIcon/", &Profile::m_bGetCueIndexHas, &Profile::m_nUseCueIndex},
    {AwardType::shoot, 1000, Tuning::effect_count, "Shop/ShootSpecial/spr_shootSketch",
     &Profile::m_bGetShootSpecialIndexHas, &Profile::m_nUseShootSpecialIndex},
    {AwardType::inHole, 2000, Tuning::effect_count, "Shop/InholeSpecial/spr_inholeSketch",
     &Profile::m_bGetInHoleSpecialIndexHas, &Profile::m_nUseInHoleSpecialIndex},
    {AwardType::Table, 3000, Tuning::table_count, "Shop/Table/btn_tableSmall_", &Profile::m_bGetTableIndexHas,
     &Profile::m_nUseTableIndex},
}};

const Kind& kind_of(AwardType type) {
    // A currency wraps round to a huge index, and at() throws.
    return kinds.at(static_cast<std::size_t>(type) - static_cast<std::size_t>(AwardType::cue));
}

/// What the rows of all four catalogs have in common.
Catalogs::ShootSpecial listing(const Item& item) {
    const GameManager& game = state();
    const auto row = static_cast<std::size_t>(item.row);
    if (item.kind == AwardType::cue) {
        const auto& cue = game.listCueAttribute.at(row);
        // A cue's strNeed takes the place that nCost has for a table, so Price::amount can be
        // either.
        return {cue.strCueIndex, cue.strCueName, cue.strRank, cue.nType, cue.strNeed};
    }
    if (item.kind == AwardType::Table) {
        const auto& table = game.listTableAttribute.at(row);
        return {table.strTableIndex, table.strTableName, table.strRank, table.nType, table.nCost};
    }
    return (item.kind == AwardType::shoot ? game.listShootSpecial : game.listInHoleSpecial).at(row);
}

} // namespace

bool Price::affordable() const {
    switch (type) {
    case ItemPriceType::Gold: return state().has_gold(std::stoll(amount));
    case ItemPriceType::Diamond: return state().myDiamond >= std::stoll(amount);
    case ItemPriceType::Bill: return state().CheckBillIsEnough(amount);
    // What is not for sale has no digits to parse in its amount; stopping here keeps it from
    // std::stoll, in pay as well.
    default: return false;
    }
}

bool Price::pay() const {
    if (!affordable())
        return false;
    // The cast relies on Gold, Diamond and Bill having the same values in both enums.
    grant(static_cast<AwardType>(type), -std::stoll(amount));
    return true;
}

const char* Price::shortage_text_id() const {
    return type == ItemPriceType::Gold ? "100310" : type == ItemPriceType::Diamond ? "100243" : "100311";
}

int Item::count_of(AwardType kind) {
    return kind_of(kind).count;
}

Item Item::equipped_of(AwardType kind) {
    return {kind, state().*kind_of(kind).equipped_row};
}

std::optional<Item> Item::by_id(AwardType kind, std::string_view id) {
    for (int row = 0; row < count_of(kind); ++row)
        if (Item{kind, row}.id() == id)
            return Item{kind, row};
    return std::nullopt;
}

std::optional<Item> Item::by_code(int code) {
    for (const Kind& kind : kinds)
        if (code >= kind.first_code && code < kind.first_code + kind.count)
            return Item{kind.type, code - kind.first_code};
    return std::nullopt;
}

int Item::code() const {
    return kind_of(kind).first_code + row;
}

std::string Item::id() const {
    return listing(*this).strIndex;
}

std::string Item::name() const {
    return listing(*this).strName;
}

std::string Item::grade() const {
    return listing(*this).strRank;
}

Price Item::price() const {
    const auto listed = listing(*this);
    return {listed.nType, listed.nCost};
}

std::string Item::icon() const {
    return kind_of(kind).icon_prefix + id();
}

bool Item::owned() const {
    return kind_of(kind).ownership(row, -1) > ItemHaveState::NotOwned;
}

bool Item::equipped() const {
    return kind_of(kind).ownership(row, -1) == ItemHaveState::Equipped;
}

bool Item::lent() const {
    // The kind is tested first, because the row of another kind would be taken for a cue's.
    return kind == AwardType::cue && state().UserGetLimitCueTime(row) != "0";
}

void Item::grant() const {
    // Writing Owned over Equipped would take the item out of use, so an owned one is left alone.
    if (!owned())
        kind_of(kind).ownership(row, ItemHaveState::Owned);
    if (lent()) {
        state().UserGetLimitCueTime(row, "0");
        std::erase(state().g_nListTimeCueIndex, row);
    }
}

void Item::lend(int hours, int minutes) const {
    // An expired loan has to be taken back first; otherwise the tests below would go by ownership
    // that has run out.
    state().CheckTimeCueOver(row);
    if (owned() && !lent())
        return;
    if (!owned())
        kind_of(kind).ownership(row, ItemHaveState::Owned);
    state().UserGetLimitCueTime(row, engine::wall_clock().now().text(), hours, minutes);
    state().CheckTimeCueOver(-1);
}

void Item::equip() const {
    // Before the new-player package the starting cue is in use but not yet owned, and has to stay so.
    if (const Item former = equipped_of(kind); former.owned())
        kind_of(kind).ownership(former.row, ItemHaveState::Owned);
    // The former item is released before this, as equipped_of reads the row that is overwritten
    // here. Equipping the same item again passes through Owned and ends as Equipped.
    state().*kind_of(kind).equipped_row = row;
    kind_of(kind).ownership(row, ItemHaveState::Equipped);
    state().hooks.equipment_changed.emit();
}

void grant(AwardType currency, long long amount) {
    GameManager& game = state();
    switch (currency) {
    case AwardType::gold: game.myGold(amount, true); return;
    case AwardType::diamond: game.myDiamond += amount; break;
    // A payment of 500 arrives as "-500" with bIsPlus still true.
    case AwardType::bill: game.SetBillPlus(std::to_string(amount), true); break;
    case AwardType::ticket: game.myTicket += amount; break;
    case AwardType::exp: game.m_nMyAccountExp += amount; break;
    case AwardType::power: game.myEnergy += amount; break;
    // Reached also from grant_reward: code 7 has the value of shoot but lies below the item codes,
    // which begin at 10.
    default: throw std::logic_error("an item is no currency");
    }
    game.hooks.currencies_changed.emit();
}

void grant_reward(int code, long long count) {
    if (const auto item = Item::by_code(code))
        item->grant();
    else
        grant(static_cast<AwardType>(code), count);
}

std::string currency_icon(AwardType currency) {
    const std::string name = fmt::format("spr_property_{}", static_cast<int>(currency));
    const bool worded = currency == AwardType::ticket || currency == AwardType::exp;
    return worded ? LanguageManager::GetLanguageImagePath(name) : "Hall/" + name;
}

} // namespace game
