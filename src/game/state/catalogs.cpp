/*
 * Holds the fixed tables of cues, tables and effects, and turns them into the worded lists that
 * other code reads. A constant row keeps numbers and text ids only; `Managerinit` looks the texts
 * up in the current language, which is why it has to run again after a switch. Names and
 * descriptions are found by adding the row to a first text id, so the order of the rows ties
 * together identity, wording and price.
 */
#include "game/state/catalogs.hpp"

#include "game/state/language_manager.hpp"
#include "game/state/tuning.hpp"

#include <span>

namespace game {

namespace {

using enum ItemPriceType;

struct Offer {
    const char* grade;
    ItemPriceType type;
    int price_or_text_id;

    // Relies on the order of `ItemPriceType`, where the three currencies come first: {Gold,
    // 200000} gives "200000", while {Reward, 100028} gives the text with that id. A new currency
    // must stand before `Reward`, and the comparison must then name the last one.
    std::string cost() const { return type <= Bill ? std::to_string(price_or_text_id) : text_of(price_or_text_id); }
};

struct Cue {
    const char* id;
    int line, strength, side, time, effects;
    Offer offer;
};

// Rows may not be reordered or inserted in the middle: the position is the cue's identity, and
// `VideoFreeCue` also stores it between sessions. The number of rows must equal the count, as
// surplus rows do not compile and lacking ones would be filled with null pointers.
constexpr Cue cues[Tuning::cue_count] = {
    {"1-1", 50, 200, 100, 20, 0, {"d", Gold, 0}},
    {"1-2", 60, 200, 100, 20, 0, {"d", Gold, 200000}},
    {"1-3", 90, 195, 95, 22, 0, {"d", Reward, 100028}},
    {"1-4", 100, 210, 105, 20, 0, {"d", Gold, 400000}},
    {"1-5", 95, 210, 100, 23, 0, {"d", VenueReward, 100029}},
    {"1-6", 100, 205, 105, 23, 1, {"d", RankReward, 100030}},
    {"2-1", 120, 220, 120, 25, 0, {"c", Reward, 100031}},
    {"2-2", 130, 220, 125, 26, 0, {"c", Gold, 800000}},
    {"2-3", 180, 225, 125, 25, 1, {"c", Diamond, 100}},
    {"2-4", 170, 230, 130, 26, 0, {"c", Diamond, 150}},
    {"2-5", 160, 235, 130, 25, 1, {"c", Bill, 2000000}},
    {"3-1", 200, 240, 140, 30, 1, {"b", Diamond, 300}},
    {"3-2", 250, 240, 140, 30, 0, {"b", Diamond, 400}},
    {"3-3", 220, 240, 145, 33, 1, {"b", VenueReward, 100029}},
    {"3-4", 260, 250, 140, 30, 0, {"b", Bill, 8000000}},
    {"3-5", 260, 240, 150, 30, 1, {"b", RankReward, 100030}},
    {"4-1", 280, 260, 160, 35, 1, {"a", Reward, 100028}},
    {"4-2", 300, 265, 165, 33, 2, {"a", Bill, 10000000}},
    {"4-3", 350, 275, 160, 34, 2, {"a", Bill, 20000000}},
    {"4-4", 320, 280, 180, 30, 2, {"a", Diamond, 888}},
    {"4-5", 350, 265, 165, 35, 2, {"a", Diamond, 1000}},
    {"5-1", 350, 270, 170, 40, 2, {"s", RankReward, 100030}},
    {"5-2", 350, 280, 180, 35, 2, {"s", VenueReward, 100029}},
    {"5-3", 375, 285, 185, 35, 2, {"s", Bill, 200000000}},
    {"5-4", 375, 275, 175, 35, 2, {"s", Reward, 100028}},
    {"5-5", 380, 290, 190, 40, 2, {"s", Diamond, 6666}},
};
constexpr Offer tables[Tuning::table_count] = {
    {"d", Gold, 0},
    {"d", Gold, 100000},
    {"c", VenueReward, 100029},
    {"c", Bill, 1000000},
    {"c", RankReward, 100030},
    {"b", Diamond, 300},
    {"b", VenueReward, 100029},
    {"a", Bill, 10000000},
    {"a", Reward, 100028},
    {"s", Diamond, 1500},
};
constexpr Offer shot_effects[Tuning::effect_count] = {
    {"d", Gold, 0},        {"c", Gold, 200000},  {"c", Gold, 200000},        {"c", RankReward, 100030},
    {"c", Bill, 2000000},  {"c", Bill, 2000000}, {"c", VenueReward, 100029}, {"b", Diamond, 300},
    {"b", Reward, 100028}, {"b", Bill, 5000000}, {"a", Diamond, 500},        {"a", VenueReward, 100029},
    {"a", Bill, 10000000}, {"s", Diamond, 800},
};
constexpr Offer pocket_effects[Tuning::effect_count] = {
    {"d", Gold, 0},        {"c", Gold, 200000},        {"c", Gold, 200000},
    {"c", Bill, 2000000},  {"c", RankReward, 100030},  {"c", Bill, 2000000},
    {"c", Bill, 5000000},  {"b", VenueReward, 100029}, {"b", Diamond, 500},
    {"b", Diamond, 500},   {"a", Reward, 100028},      {"a", VenueReward, 100029},
    {"a", Bill, 10000000}, {"s", Diamond, 800},
};

// The text ids of each catalog's first row.
constexpr int cue_names = 100002, cue_descriptions = 100397, table_names = 100032;
// The blocks of names adjoin: 14 shot effects take 100042 to 100055, 14 pocket effects 100056 to
// 100069, and the tiers follow. One more row would run into the next block's texts.
constexpr int shot_effect_names = 100042, pocket_effect_names = 100056, tier_names = 100070;

// `Row` is filled by position, so it must declare index, name, grade, price type and cost in this
// order, as `TableAttribute` and `ShootSpecial` do.
template <class Row>
std::vector<Row> rows_of(std::span<const Offer> offers, int first_name) {
    std::vector<Row> rows;
    for (int row = 0; const Offer& offer : offers) {
        rows.push_back({std::to_string(row), text_of(first_name + row), offer.grade, offer.type, offer.cost()});
        ++row;
    }
    return rows;
}

/// Marks that templates may put on a picture of a cue.
class CueInfomation : public Behaviour {};
class MyCueInfomation : public Behaviour {};
REGISTER_BEHAVIOUR(CueInfomation);
REGISTER_BEHAVIOUR(MyCueInfomation);

} // namespace

void Catalogs::Managerinit() {
    // Needed because this list is appended to, where the three below are replaced whole.
    // References to rows taken before the call do not survive it.
    listCueAttribute.clear();
    for (int row = 0; const Cue& cue : cues) {
        // The four numbers in the middle are all `int`, so the compiler would not notice if two of
        // them changed places.
        listCueAttribute.push_back({cue.id, text_of(cue_names + row), cue.offer.grade, cue.line, cue.strength, cue.side,
                                    cue.time, cue.offer.type, cue.offer.cost(), text_of(cue_descriptions + row),
                                    cue.effects});
        ++row;
    }
    listTableAttribute = rows_of<TableAttribute>(tables, table_names);
    listShootSpecial = rows_of<ShootSpecial>(shot_effects, shot_effect_names);
    listInHoleSpecial = rows_of<InHoleSpecial>(pocket_effects, pocket_effect_names);
    // The number of tiers is taken from the colours, so that each tier has a name and a colour at
    // the same index.
    list_strMyRankName.clear();
    for (int tier = 0; tier < Tuning::list_strMyRankColor.size(); ++tier)
        list_strMyRankName.push_back(text_of(tier_names + tier));
}

} // namespace game
