// The shop's tab for spending bill: supplies, ten times a day, and the items that are priced in it.
#include "game/shop/lobby_link.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game {

namespace {

constexpr int cue_page = 0, effect_page = 1; // of the shelf

struct Supply {
    AwardType currency;
    const char* label_id;
};

/// Each comes in two sizes.
Supply supply_of(int row) {
    constexpr Table<Supply, 4> supplies{{{{AwardType::gold, "100127"},
                                          {AwardType::ticket, "100128"},
                                          {AwardType::power, "100129"},
                                          {AwardType::exp, "100130"}}}};
    // Rows go in pairs, so row 5 gives 5 / 2 = 2, the power supply. Four supplies allow rows 0 to
    // 7.
    return supplies[row / 2];
}

// Picks the items that MyShop::lists() leaves out for being priced in bill, so no item is on sale
// in both places.
bool sold_for_bill(const Item& item) {
    return !item.owned() && item.price().type == ItemPriceType::Bill;
}

} // namespace

void MyShop::InitExchange() {
    bind_each(this, exchange_tabs,
              {&MyShop::OnNormalExchangeClick, &MyShop::OnCueExchangeClick, &MyShop::OnDecorateExchangeClick,
               &MyShop::OnTableExchangeClick});
    bind_all(this, list_btnExchange, &MyShop::ExchangeProp);
    // The row is the key to everything on a card: amount, cost, label and the index that
    // ExchangeProp() receives. The buttons and both tuning lists must keep the same order.
    for (int row = 0; row < list_btnExchange.size(); ++row) {
        const SceneObject& card = list_btnExchange[row]->object();
        card.at<ui::Text>("text_amount")
            .set_text(std::to_string(Tuning::list_shopExchangeCount[row]) + text_of(supply_of(row).label_id));
        card.at<ui::Text>("text_cost").set_number(Tuning::list_shopExchangeCost[row]);
    }
    show_exchanges_left();

    bill_items->list->on_pick(this, &MyShop::show_exchange_item);
    bill_items->offer->btn_buy->on_click(this, &MyShop::OnExchangeSpecialBuyClick);
    bill_items->offer->btn_use->on_click(this, &MyShop::OnExchangeSpecialUseClick);
    // Tables do not go through the shelf. Picking one shows a sample, and chosen() is left alone.
    bill_tables->on_pick(this, [this](const Item& table) { ShowSample(table.row); });
    for (const Item& cue : catalog(AwardType::cue, sold_for_bill))
        bill_items->list->add(cue_page, cue);
    // Has to fill the effect page before its first item is asked for below.
    InitDecotoryExchange();
    exchange_cue_ = bill_items->list->first(cue_page);
    exchange_effect_ = bill_items->list->first(effect_page);
}

void MyShop::InitDecotoryExchange() {
    for (const AwardType kind : {AwardType::shoot, AwardType::inHole})
        for (const Item& effect : catalog(kind, sold_for_bill))
            bill_items->list->add(effect_page, effect);
    for (const Item& table : catalog(AwardType::Table, sold_for_bill))
        AddTableInPanel(*bill_tables, table);
}

void MyShop::show_exchange_page(int page) {
    // Two records of one page: the first is where the tab returns to, the second is what
    // on_bought() notes for the reopened shop.
    m_nNowShowExchangeType = nNowPage = page;
    mark_tab(exchange_tabs.all(), page, page_colours_);
    panel_exchange_normal.set_active(page == Supplies);
    bill_items.set_active(page == BillCues || page == BillEffects);
    bill_tables.set_active(page == BillTables);
    // Clears the choice left from the page before. If the new page has no item to show, the pane
    // stays empty and its buttons have nothing to act on.
    ShowNoExchangeCueInfo();
    if (page == BillTables) {
        bill_tables->show_page(0);
    } else if (page != Supplies) {
        // The shelf numbers its own pages: BillCues is 1 among the tabs but 0 on the shelf, and
        // BillEffects is 2 but 1.
        bill_items->list->show_page(page == BillCues ? cue_page : effect_page);
        if (const auto item = page == BillCues ? exchange_cue_ : exchange_effect_)
            show_exchange_item(*item);
    }
}

// Shot and pocket effects share one memory, as they share a page. Turning back to a page selects
// its last item again.
void MyShop::show_exchange_item(const Item& item) {
    (item.kind == AwardType::cue ? exchange_cue_ : exchange_effect_) = item;
    bill_items->choose(item);
}

void MyShop::show_exchanges_left() {
    text_exchangeRefreshInfo->set_text(
        fmt::format("{}/{}", state().myCanExchangeCount.get(), DailyAllowances::exchanges_a_day));
}

void MyShop::renew_exchanges() {
    // The count is set to the full number and not added to, so exchanges left over do not carry
    // on.
    if (daily_.exchange_day.renew())
        state().myCanExchangeCount = DailyAllowances::exchanges_a_day;
    if (panel_exchange->active())
        show_exchanges_left();
}

void MyShop::ExchangeProp(int nIndex) {
    // Tested before charge(), so a player with no exchanges left pays nothing.
    if (state().myCanExchangeCount <= 0)
        return show_tip("100423");
    const int cost = Tuning::list_shopExchangeCost[nIndex], count = Tuning::list_shopExchangeCount[nIndex];
    if (!charge({ItemPriceType::Bill, std::to_string(cost)}))
        return;
    // Reached only once the bill is paid, so a failed payment does not use up an exchange.
    state().myCanExchangeCount -= 1;
    // Supplies do not pass through buy(), so on_bought() is not called and the place is noted
    // here. Closing the pop-up reopens the shop and needs it.
    remember_place(Supplies);
    log::info("ExchangeProp buy prop index:{}, cost bill {}", nIndex, cost);
    const AwardType currency = supply_of(nIndex).currency;
    lobby_link::show_reward(static_cast<int>(currency), count, guarded(this, &MyShop::on_reward_closed));
    grant(currency, count);
    // Asked after the grant, so that the button follows the energy as the supply leaves it.
    btn_energy->set_interactable(!EnergyClock::full());
}

void MyShop::OnExchangeSpecialBuyClick() {
    if (!bill_items->chosen())
        return;
    // The kind is copied out before the purchase and only picks the wording of the log.
    const AwardType kind = bill_items->chosen()->kind;
    buy_chosen(*bill_items, kind == AwardType::cue     ? "OnExchangeSpecialBuyClick buy cue"
                            : kind == AwardType::shoot ? "OnExchangeSpecialBuyClick buy shoot special"
                                                       : "OnExchangeSpecialBuyClick buy in hole special");
}

} // namespace game
