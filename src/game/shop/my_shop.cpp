// The shop's tabs, and its return to the same place after a purchase.
#include "game/shop/my_shop.hpp"

#include "game/shop/lobby_link.hpp"
#include "game/shop/my_bag.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "platform/call_android.hpp"

namespace game {

REGISTER_BEHAVIOUR(MyShop);

void MyShop::on_create() {
    if (!instance)
        instance = this;
    ItemScreen::on_create();
    btnGoHome->on_click(this, &MyShop::OnGoHomeClick);
    btn_gold->on_click(this, [this] { OnShopModeClick(GoldPacks); });
    btn_energy->on_click(this, [this] { OnShopModeClick(DiamondPacks); });
    btn_diamond->on_click(this, [this] { OnShopModeClick(DiamondPacks); });
    btn_bill->on_click(this, [this] { OnShopModeClick(Exchange); });
    btn_energy->set_interactable(!EnergyClock::full());
    bind_all(this, list_btnShopMode, &MyShop::OnShopModeClick);
    bind_each(this, cue_tabs,
              {&MyShop::OnNormalCueClick, &MyShop::OnDiamondCueClick, &MyShop::OnBillCueClick,
               &MyShop::OnExchangeCueClick, &MyShop::OnMissionCueClick});

    InitCueLayer();
    // The lists are filled before restore_place(), which opens a tab and shows what they hold.
    init_gold_packs();
    init_diamond_packs();
    InitExchange();
    restore_place();
}

void MyShop::on_frame() {
    // Asked on each frame, so a renewal also reaches a shop that is already open.
    renew_exchanges();
    if (panel_gold->active())
        show_video_gold();
    if (panel_diamond->active())
        RefreshFreeDiamondState();
    if (panel_watingPay->active() && !CallAndroid::Instance()->payment_pending())
        panel_watingPay.set_active(false);
}

bool MyShop::lists(const Item& item) const {
    // Relies on the order of the price types, gold then diamond then bill. Items priced in bill
    // are left to the exchange tab.
    return !item.owned() && item.price().type <= ItemPriceType::Diamond;
}

void MyShop::InitCueLayer() {
    // The shop has no page for all cues, so pages count from 0 while series count from 1: series 3
    // goes on page 2.
    for (const Item& cue : listed(AwardType::cue))
        AddCueInPanel(series_of(cue_row(cue.row)) - 1, cue.row);
    OnNormalCueClick();
}

void MyShop::show_cue_page(int page) {
    cue_page_ = page;
    show_first_cue(page);
}

void MyShop::OnShopModeClick(int nIndex) {
    nNowIndex = nIndex;
    mark_tab(list_btnShopMode.all(), nIndex, main_tab_colours);
    // The cue panel also takes any index outside the known tabs, so some panel is always on show.
    panel_cue.set_active(nIndex <= Cues || nIndex > Exchange);
    panel_decotory.set_active(nIndex == Decor);
    panel_gold.set_active(nIndex == GoldPacks);
    panel_diamond.set_active(nIndex == DiamondPacks);
    panel_exchange.set_active(nIndex == Exchange);
    // Tabs share nNowPage, so the cue tab puts back its own page from cue_page_. Otherwise a
    // purchase would note the page of the tab visited before.
    if (nIndex == Decor)
        show_decor_page(m_nNowShowDecorateType);
    else if (nIndex == Exchange)
        show_exchange_page(m_nNowShowExchangeType);
    else if (panel_cue->active())
        nNowPage = cue_page_;
}

void MyShop::remember_place(int page) const {
    state().m_nRefureshShopIndex = nNowIndex;
    state().m_nRefureshShopPage = page;
}

void MyShop::restore_place() {
    // Reading also resets the saved place, so it serves one opening and the next starts at the
    // first tab.
    const int tab = std::exchange(state().m_nRefureshShopIndex, 0);
    const int page = std::exchange(state().m_nRefureshShopPage, 0);
    // Cue page 0 is skipped because InitCueLayer() has already shown it. For the other two tabs
    // the page is only stored here, and OnShopModeClick() shows it: tab 4 with page 2 opens the
    // exchange at BillEffects.
    if (tab == Cues && page > 0 && page < cue_tabs.size())
        show_cue_page(page);
    else if (tab == Decor && page <= Tables)
        m_nNowShowDecorateType = page;
    else if (tab == Exchange && page <= BillTables)
        m_nNowShowExchangeType = page;
    OnShopModeClick(tab);
}

// Replaces the shop, so that its lists are built again without the item just bought. The new one
// finds its place through restore_place().
void MyShop::on_reward_closed() {
    ShowSpriteCue();
    OnGoHomeClick();
    lobby_link::open("panel_shop");
}

void MyShop::ShowSpriteCue() {
    cues->show_picture(true);
    bill_items->show_picture(true);
    ShowSpecialBig();
}

void MyShop::OnGoHomeClick() {
    // Cleared first, because a new shop registers itself only while this is empty.
    instance = nullptr;
    object().destroy();
    // A bag beneath the shop shows its pictures again and picks up what was bought.
    if (MyBag* bag = MyBag::Instance())
        bag->ShowSpriteCue();
}

} // namespace game
