/*
 * Runs the bag: cue pages and a decor half, a switch between all items and owned ones, and a
 * countdown for a lent cue. Opening it fills the pages and selects a cue, and selecting a lent cue
 * starts its countdown. When the time is up, the routine takes the cue back and redraws the lists.
 * The switch is kept in the game state because changing it destroys this bag and opens another.
 * The static instance lets the shop find the bag beneath it.
 */
#include "game/shop/my_bag.hpp"

#include "engine/core/clock.hpp"
#include "game/shop/lobby_link.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/game_manager.hpp"

namespace game {

REGISTER_BEHAVIOUR(MyBag);

namespace {

/// Owned cues come first, then those for sale, then those that are won.
int place_in_bag(const Item& cue) {
    return cue.owned() ? 0 : cue.price().for_sale() ? 1 : 2;
}

/// Whole seconds; 0 for a cue that is not lent.
int time_left(int row) {
    const auto end = engine::DateTime::parse(state().UserGetLimitCueTime(row));
    // An end already past gives 0 rather than a negative number, and a very distant one stops at
    // INT_MAX so that the cast cannot overflow.
    return end ? static_cast<int>(std::clamp<double>(*end - engine::wall_clock().now(), 0, INT_MAX)) : 0;
}

} // namespace

void MyBag::on_create() {
    // A bag registers itself only while the place is empty, so OnGoHomeClick() has to clear it
    // before another opens.
    if (!instance)
        instance = this;
    ItemScreen::on_create();
    btnGoHome->on_click(this, &MyBag::OnGoHomeClick);
    btn_gold->on_click(this, &MyBag::OnGoldClick);
    for (ui::Button* counter : {btn_energy.get(), btn_diamond.get(), btn_bill.get()})
        counter->on_click(this, &MyBag::OnDiamondClick);
    btn_cue->on_click(this, &MyBag::OnCueClick);
    btn_decotory->on_click(this, &MyBag::OnDecotoryClick);
    btn_showAll->on_click(this, &MyBag::OnShowAllClick);
    btn_onlyShowIHave->on_click(this, &MyBag::OnOnlyShowIHaveClick);
    // The order matches the page numbers: 0 for all cues, then series 1 to 5.
    bind_each(this, cue_tabs,
              {&MyBag::OnTotalCueClick, &MyBag::OnNormalCueClick, &MyBag::OnDiamondCueClick, &MyBag::OnBillCueClick,
               &MyBag::OnExchangeCueClick, &MyBag::OnMissionCueClick});
    mark_tab({btn_showAll, btn_onlyShowIHave}, state().g_bBagShowAll ? 0 : 1, main_tab_colours);

    show_half(false);
    // Starts before any cue is selected, so that a loan also runs out while another cue is on
    // show.
    if (!state().g_nListTimeCueIndex.empty())
        count_down(state().g_nListTimeCueIndex.front());
    InitCueLayer();
}

bool MyBag::lists(const Item& item) const {
    return state().g_bBagShowAll || item.owned();
}

void MyBag::InitCueLayer() {
    const std::vector<Item> in_catalog_order = listed(AwardType::cue);
    std::vector<Item> placed = in_catalog_order;
    // A stable sort keeps catalog order within each group. The opening selection below takes the
    // first cue of the catalog, which need not be the first one placed.
    std::ranges::stable_sort(placed, {}, place_in_bag);
    for (const Item& cue : placed) {
        AddCueInPanel(all_cues_page, cue.row);
        AddCueInPanel(series_of(cue_row(cue.row)), cue.row);
    }
    turn_cue_page(all_cues_page);
    if (in_catalog_order.empty())
        ShowNoCueInfo();
    else
        ShowSelectCue(in_catalog_order.front().row);
}

void MyBag::OnTotalCueClick() {
    // With a cue already chosen only the page turns, and the pane keeps that cue.
    if (cues->chosen())
        turn_cue_page(all_cues_page);
    else
        show_first_cue(all_cues_page);
}

void MyBag::showSelectInfo(int nShowIndex) {
    if (nShowIndex == 1)
        OnDecotoryClick();
}

void MyBag::show_half(bool decor) {
    panel_cue.set_active(!decor);
    panel_decotory.set_active(decor);
    mark_tab({btn_cue, btn_decotory}, decor ? 1 : 0, main_tab_colours);
}

void MyBag::OnCueClick() {
    show_half(false);
    if (cues->chosen())
        ShowSelectCue(cues->chosen()->row);
}

void MyBag::OnDecotoryClick() {
    show_half(true);
    show_decor_page(m_nNowShowDecorateType);
}

void MyBag::OnGoldClick() {
    open_shop(MyShop::GoldPacks);
}

void MyBag::OnDiamondClick() {
    open_shop(MyShop::DiamondPacks);
}

// The effect's picture is hidden while the shop lies over the bag. The shop calls ShowSpriteCue()
// when it closes.
void MyBag::open_shop(int tab) {
    lobby_link::open("panel_shop").need<MyShop>().SetShopNowShowMode(tab);
    effects->show_picture(false);
}

void MyBag::ShowSpriteCue() {
    cues->show_picture(true);
    ShowSpecialBig();
    refresh();
}

void MyBag::OnGoHomeClick() {
    instance = nullptr;
    object().destroy();
}

void MyBag::reopen(bool show_all) {
    // Stored first, because the new bag reads it as it is created. The half on show is also read
    // before this bag is destroyed.
    state().g_bBagShowAll = show_all;
    const int half = panel_decotory->active() ? 1 : 0;
    OnGoHomeClick();
    lobby_link::open("panel_bag").need<MyBag>().showSelectInfo(half);
}

void MyBag::use_with(const Item& item, ui::Button& button) {
    use(item);
    show_use_look(button, item);
}

void MyBag::UseCueIndex(int nIndex, ui::Button& btn_myself) {
    use_with({AwardType::cue, nIndex}, btn_myself);
    // Read from the cue in use and not from nIndex, because use() equips nothing when the cue is
    // not owned.
    state().m_nCuePower = cue_row(state().m_nUseCueIndex).nStrength;
}

void MyBag::ShowSelectCue(int nIndex) {
    const Item cue{AwardType::cue, nIndex};
    // Read before the check below, which may end the loan. If the cue was lent and is no longer
    // running, the lists are redrawn to show that.
    const bool was_lent = cue.lent();
    state().CheckTimeCueOver(nIndex);
    ItemScreen::ShowSelectCue(nIndex);
    const bool running = cue.owned() && cue.lent();
    cues->text_cueTimeLeave.set_active(running);
    if (running)
        count_down(nIndex);
    else if (was_lent)
        refresh();
}

void MyBag::count_down(int row) {
    m_nNowTimeCountCueIndex = row;
    // One countdown at a time: two would write the same total and the same text.
    CoCueTimeCount.stop();
    CoCueTimeCount = start(CueTimeCount());
}

void MyBag::show_time_left() {
    // The countdown may belong to a cue other than the chosen one. It then goes on without
    // drawing.
    if (cues->chosen() != Item{AwardType::cue, m_nNowTimeCountCueIndex})
        return;
    // The total is -1 when no time was left at all, and that is shown as zero. For example, 3725
    // seconds give 1 hour, 2 minutes and 5 seconds, written 01:02:05.
    const int total = std::max(m_nTimeCountTotal, 0);
    const int hours = total / engine::seconds_per_hour;
    const int minutes = total % engine::seconds_per_hour / engine::seconds_per_minute;
    const int rest = total % engine::seconds_per_minute;
    log::info("CueTimeCount, m_nTimeCountTotal:{}, nHouer:{}, nMinute:{}, nSecond:{}", total, hours, minutes, rest);
    cues->text_cueTimeLeave->set_text(fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest));
}

Routine MyBag::CueTimeCount() {
    const Item cue{AwardType::cue, m_nNowTimeCountCueIndex};
    // Each step asks the clock, which also runs while the game is in the background. The second that has begun is gone.
    while ((m_nTimeCountTotal = time_left(cue.row) - 1) > 0) {
        log::info("CueTimeCount m_nTimeCountTotal:{}", m_nTimeCountTotal);
        show_time_left();
        co_await seconds(1);
    }
    show_time_left();
    // The loop also ends at once for a cue without an end time, so this test keeps such a cue from
    // being taken away.
    if (cue.lent()) {
        // Cue 0 takes the place of the expired one before ownership goes, so the equipped cue is
        // not left as one the player lacks.
        if (cue == Item::equipped_of(AwardType::cue))
            Item{AwardType::cue, 0}.equip();
        Profile::m_bGetCueIndexHas(cue.row, ItemHaveState::NotOwned);
    }
    refresh();
}

} // namespace game
