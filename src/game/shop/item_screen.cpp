// The currency bar, and looking through the lists.
#include "game/shop/item_screen.hpp"

#include "game/state/game_manager.hpp"

namespace game {

namespace {

// Indexed by DecorPage, so shot effects are 0 and pocket effects 1. Tables, 2, has no entry and
// must not be used as an index.
constexpr std::array effect_kinds{AwardType::shoot, AwardType::inHole}; // by page

} // namespace

void ItemScreen::on_create() {
    state().CheckTimeCueOver(-1);
    // The hook reports later changes only, so the bar is also written once by hand.
    state().hooks.currencies_changed(this, &ItemScreen::updateProperty);
    updateProperty();

    // Goes through the virtual ShowSelectCue, so a screen that overrides it also handles these
    // taps.
    cues->list->on_pick(this, [this](const Item& cue) { ShowSelectCue(cue.row); });
    cues->offer->btn_buy->on_click(this, &ItemScreen::OnBuyShowCueClick);
    cues->offer->btn_use->on_click(this, &ItemScreen::OnUseShowCueClick);

    // The handlers show pages 0, 1 and 2, and the same number picks the tab to mark, so the tabs
    // must be in this order.
    bind_each(this, decor_tabs,
              {&ItemScreen::OnGoldDecotoryClick, &ItemScreen::OnDiamondDecotoryClick, &ItemScreen::OnTableClick});
    effects->list->on_pick(this, [this](const Item& effect) { ShowSelectSpecial(effect.row); });
    effects->offer->btn_buy->on_click(this, &ItemScreen::OnBuyShowDecorateClick);
    effects->offer->btn_use->on_click(this, &ItemScreen::OnUseShowDecorateClick);
    tables->on_pick(this, [this](const Item& table) { ShowSample(table.row); });
    btn_tableSampleReturn->on_click(this, &ItemScreen::OnTableSampleReturnClick);
    // Asks the virtual lists() about each item. That works here, but would not in the constructor,
    // where the derived class does not exist yet.
    InitDecotoryLayer();
}

void ItemScreen::updateProperty() {
    GameManager& game = state();
    txt_gold->set_text(game.myGold(0, true));
    txt_diamond->set_number(game.myDiamond);
    txt_bill->set_text(game.myBill(0));
    txt_energy->set_text(fmt::format("{}/{}", game.myEnergy.get(), Tuning::m_nEnergyRestoreLimit));
}

// Keeps the catalogue's row order, and returns an empty list when nothing is wanted.
std::vector<Item> ItemScreen::catalog(AwardType kind, const std::function<bool(const Item&)>& wanted) {
    std::vector<Item> items;
    for (int row = 0; row < Item::count_of(kind); ++row)
        if (wanted({kind, row}))
            items.push_back({kind, row});
    return items;
}

std::vector<Item> ItemScreen::listed(AwardType kind) const {
    return catalog(kind, [this](const Item& item) { return lists(item); });
}

void ItemScreen::turn_cue_page(int page) {
    cues->list->show_page(page);
    mark_tab(cue_tabs.all(), page, page_colours_);
    on_page_chosen(page);
}

// Also changes the pane, unlike turn_cue_page: to the first cue of the page, or to nothing when
// the page is empty.
void ItemScreen::show_first_cue(int page) {
    turn_cue_page(page);
    if (const auto first = cues->list->first(page))
        ShowSelectCue(first->row);
    else
        ShowNoCueInfo();
}

// The two effect kinds share one list, each on its own page; tables have a separate list with the
// single page 0.
void ItemScreen::InitDecotoryLayer() {
    for (const DecorPage page : {ShotEffects, PocketEffects})
        for (const Item& effect : listed(effect_kinds[page]))
            effects->list->add(page, effect);
    for (const Item& table : listed(AwardType::Table))
        AddTableInPanel(*tables, table);
}

// A table is bought and used from its own cell, with no pane in between, so the buttons are
// connected for each cell. The offer is captured by reference, which holds because it belongs to
// the same cell as the button.
void ItemScreen::AddTableInPanel(ItemList& list, const Item& table) {
    ItemOffer& offer = *list.add(0, table).offer;
    offer.btn_buy->on_click(this, [this, table, &offer] { BuyTable(table.row, *offer.btn_buy); });
    offer.btn_use->on_click(this, [this, table] { use(table); });
}

// Returns a reference, so one function both reads and stores the choice for the current page. Any
// page but shot effects gives the pocket choice, so it is meant for the two effect pages.
int& ItemScreen::selected_effect() {
    return m_nNowShowDecorateType == ShotEffects ? m_nSelectShootSpecialIndex : m_nSelectInHoleSpecialIndex;
}

void ItemScreen::show_decor_page(int page) {
    // Set first, because selected_effect and ShowSelectSpecial below both depend on it.
    m_nNowShowDecorateType = page;
    mark_tab(decor_tabs.all(), page, page_colours_);
    on_page_chosen(page);
    tables.set_active(page == Tables);
    effects.set_active(page != Tables);
    if (page == Tables) {
        ShowNoSpecialInfo();
        return tables->show_page(0);
    }
    effects->list->show_page(page);
    // -1 means that nothing has been picked on this page yet, and the first effect is taken. After
    // a pick of row 3, leaving the page and coming back shows row 3 again.
    if (const auto first = effects->list->first(page))
        ShowSelectSpecial(selected_effect() < 0 ? first->row : selected_effect());
    else
        ShowNoSpecialInfo();
}

void ItemScreen::ShowSelectSpecial(int nIndex) {
    // Without this, the table page would index past the end of effect_kinds.
    if (m_nNowShowDecorateType == Tables)
        return;
    selected_effect() = nIndex;
    effects->choose({effect_kinds[static_cast<std::size_t>(m_nNowShowDecorateType)], nIndex});
}

// The row number is part of the sprite's name, so row 2 shows spr_ballTable_2. The picture and
// name are set before the panel appears.
void ItemScreen::ShowSample(int nIndex) {
    spr_tableSample->set_sprite(fmt::format("Shop/Table/spr_ballTable_{}", nIndex));
    text_tableSample->set_text(Item{AwardType::Table, nIndex}.name());
    panel_tableSample.set_active(true);
}

void ItemScreen::ShowSpecialSample(int nType, int nIndex) {
    panel_specialSample.set_active(true);
    panel_specialSample->ShowSpecial(nType, nIndex);
}

// Redraws marks, prices and buttons in all three places, since equipping one item also changes the
// look of the one it replaces.
void ItemScreen::refresh() {
    cues->refresh();
    effects->refresh();
    tables->refresh();
}

} // namespace game
