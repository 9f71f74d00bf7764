// Buying and equipping cues, effects and tables, in the shop and in the bag.
#include "driver/targets.hpp"
#include "engine/package/resources.hpp"
#include "game/shop/item_list.hpp"
#include "game/state/clocks.hpp"
#include "game/state/language_manager.hpp"
#include "play/shop/shopper.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using test::Shopper;
using testing::ElementsAre;
using Tabs = std::array<std::string, 2>; // a main tab and a page

// Gives the page of a decoration: 0 for shot effects, 1 for pocket effects, 2 for tables. A cue
// would also come out as 2, so callers sort cues out first.
int decor_page(const Item& item) {
    return item.kind == AwardType::shoot ? 0 : item.kind == AwardType::inHole ? 1 : 2;
}

// Items priced in bills are all on the exchange tab, whatever their kind. There the integer
// division puts both kinds of effect, pages 0 and 1, on tab 2, and tables, page 2, on tab 3.
Tabs place_in_shop(const Item& item) {
    const bool cue = item.kind == AwardType::cue;
    if (item.price().type == ItemPriceType::Bill)
        return {"MyShop/btn_exchange", fmt::format("MyShop.exchange_tabs[{}]", cue ? 1 : 2 + decor_page(item) / 2)};
    // stoi reads the number that the id begins with, and the shop counts its cue pages from 0: an
    // id beginning with 3 is on page 2.
    if (cue)
        return {"MyShop/btn_cue", fmt::format("MyShop.cue_tabs[{}]", std::stoi(item.id()) - 1)};
    return {"MyShop/btn_decotory", fmt::format("MyShop.decor_tabs[{}]", decor_page(item))};
}

// The bag's first cue page lists all cues, so the number from the id is used here without the
// shop's subtraction, and the currency plays no part.
Tabs place_in_bag(const Item& item) {
    if (item.kind == AwardType::cue)
        return {"MyBag.btn_cue", fmt::format("MyBag.cue_tabs[{}]", std::stoi(item.id()))};
    return {"MyBag.btn_decotory", fmt::format("MyBag.decor_tabs[{}]", decor_page(item))};
}

/// Goes to an item, and gives the target that holds its buttons.
std::string go_to(Shopper& play, const Item& item, const Tabs& tabs) {
    for (const std::string& tab : tabs)
        play.choose(tab);
    play("reveal {}", play.cell(item));
    // A table's cell carries its own buttons. Other items must be tapped first, and are then
    // bought or used on the one shelf they share.
    if (item.kind == AwardType::Table)
        return play.cell(item);
    play("tap {}", play.cell(item));
    return "ItemShelf";
}

// Tries the purchase with one coin too few, which must show the tip and take nothing, and then
// with enough. It expects an item not yet owned, and leaves it owned with its reward window
// closed.
void buy_at_its_price(Shopper& play, const Item& item, const Tabs& tabs) {
    const std::string button = go_to(play, item, tabs) + "/btn_buy";
    const Price price = item.price();
    const long long cost = std::stoll(price.amount);
    EXPECT_EQ(play.text(button), price.amount);

    play.set_balance(price.type, cost - 1);
    play("tap {}", button);
    EXPECT_EQ(play.text("Tipslife"), text_of(price.shortage_text_id()));
    EXPECT_FALSE(item.owned());
    EXPECT_EQ(play.balance(price.type), cost - 1);

    // Every other item is met with enough for two, which a double tap must not spend.
    const long long spare = item.row % 2 * cost;
    // At a cost of 400, an item in row 3 starts with 800 and must leave 400, and one in row 4
    // starts with 400 and must leave 0.
    play.set_balance(price.type, cost + spare);
    play.double_tap(button);
    EXPECT_TRUE(item.owned());
    EXPECT_EQ(play.balance(price.type), spare);
    play.take_reward();
    // Closing the reward must lead back to the page on which the item was bought.
    for (const std::string& tab : tabs)
        EXPECT_TRUE(play.chosen(tab)) << tab;
}

// Collects every match instead of stopping at the first, so that two equipped items of one kind
// would show.
std::vector<int> equipped_rows(AwardType kind) {
    std::vector<int> rows;
    for (const Item& item : Shopper::all_items())
        if (item.kind == kind && item.equipped())
            rows.push_back(item.row);
    return rows;
}

// Keeps the order of the cells on the page, so callers check the sorting as well as the contents.
std::vector<int> rows_in(std::string_view page) {
    std::vector<int> rows;
    for (const SceneObject* cell : driver::need_target(page).children())
        rows.push_back(cell->need<ItemCell>().item().row);
    return rows;
}

// An image counts only if its object is shown and it carries the sprite at that path. The visitor
// returns false once one is found.
bool sprite_shown(const std::string& path) {
    bool found = false;
    world().root().visit([&, wanted = engine::resources().sprite(path)](const SceneObject& object) {
        const auto* image = object.get<ui::Image>();
        found = found || (image && object.shown() && image->sprite() == wanted);
        return !found;
    });
    return found;
}

TEST(Shop, SellsEveryItemOnceAtItsPriceAndComesBackToTheSamePage) {
    Shopper play;
    play.open_shop();
    for (const Item& item : play.all_items()) {
        if (item.owned() || !item.price().for_sale())
            continue;
        SCOPED_TRACE(item.name());
        buy_at_its_price(play, item, place_in_shop(item));
        // The shop lists only what is not yet owned, so the cell goes with the purchase.
        EXPECT_FALSE(play.shown(play.cell(item)));
    }
    // Nothing else was on offer.
    play.choose("MyShop/btn_cue");
    for (int page = 0; page < 5; ++page) {
        play.choose(fmt::format("MyShop.cue_tabs[{}]", page));
        EXPECT_TRUE(play.shown("spr_nowHaveNothing"));
        EXPECT_FALSE(play.shown("btn_buy"));
    }
}

// Page 2 is chosen among the decorations, then the cue is bought from page 0 of its own tab. The
// return must not take the 2 over to the cues.
TEST(Shop, APageOfAnotherTabDoesNotMisleadItsReturn) {
    Shopper play;
    play.set_balance(ItemPriceType::Gold, 200000);
    play.open_shop();
    for (const char* target : {"btn_decotory", "MyShop.decor_tabs[2]", "btn_cue", "btn_buy"})
        play.press(target);
    play.take_reward();
    EXPECT_TRUE(play.chosen("MyShop.cue_tabs[0]"));
}

TEST(Bag, SellsAndEquipsEveryItem) {
    Shopper play;
    play.open_bag();
    for (const Item& item : play.all_items()) {
        if (item.owned())
            continue;
        SCOPED_TRACE(item.name());
        if (item.price().for_sale()) {
            buy_at_its_price(play, item, place_in_bag(item));
            // Once bought, the item is used from the same holder, its own cell for a table and the
            // shelf for the rest.
            const std::string button = (item.kind == AwardType::Table ? play.cell(item) : "ItemShelf") + "/btn_use";
            play("tap {}", button);
            EXPECT_THAT(equipped_rows(item.kind), ElementsAre(item.row));
            EXPECT_EQ(Item::equipped_of(item.kind), item);
            EXPECT_EQ(play.text(button), "In use");
        } else {
            // An item that is not for sale names the reward it comes from on the button, and the
            // button cannot be tapped.
            const std::string button = go_to(play, item, place_in_bag(item)) + "/btn_buy";
            EXPECT_THAT(play.text(button), testing::EndsWith(" reward"));
            play.fails("tap " + button);
            EXPECT_FALSE(item.owned());
        }
    }
}

TEST(Bag, ANewPlayerHasOneOfEachKindEquippedAlsoOnceTheGiftHasRunOut) {
    test::Play play;
    play("until NewPlayerRewardWindow");
    play("wait 1");
    play("tap NewPlayerRewardWindow.GetAwardBtn");
    // The first pass expects the gift's cue. The restart then moves the clock past the gift's end,
    // so the second pass expects cue 0 again.
    for (const int cue : {Tuning::m_nNewPlayerPackageCueIndex, 0}) {
        EXPECT_THAT(equipped_rows(AwardType::cue), ElementsAre(cue));
        for (const AwardType kind : {AwardType::shoot, AwardType::inHole, AwardType::Table})
            EXPECT_THAT(equipped_rows(kind), ElementsAre(0));
        play.restart("2025-06-12 12:00:00");
        play("until HallUIManager");
    }
}

TEST(Bag, WhatIsEquippedShowsOnTheTable) {
    Shopper play;
    const Item bought[] = {{AwardType::cue, 25}, {AwardType::shoot, 7}, {AwardType::inHole, 8}, {AwardType::Table, 5}};
    play.set_balance(ItemPriceType::Diamond, 10000);
    play.open_bag();
    for (const Item& item : bought) {
        const std::string holder = go_to(play, item, place_in_bag(item));
        play("tap {}/btn_buy", holder);
        play("wait 1.5");
        play.press("GetReward.btn_equipNow");
        EXPECT_EQ(play.text(holder + "/btn_use"), "In use");
    }
    // After a restart, what the table shows has to come from what was stored.
    play.restart();
    play.reach_lobby();
    play.enter_cleared(GameModeFreePractice);
    EXPECT_TRUE(sprite_shown("Shop/Table/spr_ballTable_5"));
    EXPECT_TRUE(sprite_shown("animationCue/SameSizeCue/5-5"));
    play("place 1 4.6 1.34");
    // The 45 degree shot pots ball 1, so both the shot effect and the pocket effect play.
    play("place 0 3.9 0.64");
    play("shoot 45 0.15");
    play("until ShootSpecial7 3");
    play("until InHoleSpecial8 3");
}

TEST(Bag, ListsOwnedCuesFirstOrAlone) {
    Shopper play;
    // Granted before the bag opens, so that its first listing already has them.
    Item{AwardType::cue, 7}.grant();
    Item{AwardType::Table, 3}.grant();
    play.open_bag();
    // The owned cues 0 and 7 lead, followed by two runs that each rise by row.
    EXPECT_THAT(rows_in("Content_total"), ElementsAre(0, 7, 1, 3, 8, 9, 10, 11, 12, 14, 17, 18, 19, 20, 23, 25, 2, 4, 5,
                                                      6, 13, 15, 16, 21, 22, 24));
    play.press("MyBag.cue_tabs[2]");
    EXPECT_THAT(rows_in("Content_diamond"), ElementsAre(7, 8, 9, 10, 6));
    EXPECT_EQ(play.text("text_cueName"), "Honeybee");

    // The switch is pressed on the decorations, yet holds for the cues too, even after the bag has
    // been closed and opened again.
    for (const char* target : {"MyBag.btn_decotory", "btn_onlyShowIHave", "MyBag.decor_tabs[2]"})
        play.press(target);
    EXPECT_THAT(rows_in("Content_table"), ElementsAre(0, 3));
    play.press("MyBag.btnGoHome");
    play.open_bag();
    EXPECT_THAT(rows_in("Content_total"), ElementsAre(0, 7));
    play.press("MyBag.cue_tabs[5]");
    EXPECT_TRUE(play.shown("spr_nowHaveNothing"));
    EXPECT_FALSE(play.shown("btn_use"));
}

TEST(Bag, FollowsWhatIsBoughtInTheShopAboveIt) {
    Shopper play;
    ASSERT_TRUE(EnergyClock::spend());
    // One more than the cue costs, so the bag must show 1 after the purchase.
    play.set_balance(ItemPriceType::Gold, 200001);
    play.open_bag();
    EXPECT_EQ(play.text("MyBag.txt_energy"), "9/10");
    play.press("item_11");
    // Opens the shop on its gold panel above the bag, which stays underneath with item_11
    // selected.
    play.press("MyBag.btn_gold");
    EXPECT_TRUE(play.shown("panel_gold"));
    EXPECT_EQ(play.text("MyShop.txt_energy"), "9/10");
    play.press("MyShop/btn_cue");
    play.press("MyShop/btn_buy");
    play.take_reward();
    play.press("MyShop.btnGoHome");
    EXPECT_EQ(play.text("MyBag.txt_gold"), "1");
    EXPECT_EQ(play.text("btn_use"), "Use");
}

} // namespace
