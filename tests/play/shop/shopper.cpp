/*
 * Gives the shop tests a player who acts mostly through taps on named targets, on top of what
 * Table offers. Construction equips the starting items and ends in the lobby, where open_shop and
 * open_bag must begin. Balances skip the screen: they are read from the state or the preferences
 * and changed by a grant.
 */
#include "play/shop/shopper.hpp"

#include "driver/targets.hpp"
#include "engine/storage/preferences.hpp"
#include "game/lobby/daily_allowances.hpp"

namespace test {

using namespace game;

namespace {

// The order is relied on: all_items() follows it, and callers may stop at the first table.
constexpr std::array kinds{AwardType::cue, AwardType::shoot, AwardType::inHole, AwardType::Table};

const char* key_of(ItemPriceType currency) {
    return currency == ItemPriceType::Gold ? "qv_dorvu_gold_str" : "GetSuperMoney";
}

} // namespace

Shopper::Shopper(app::Options options) : Table(std::move(options)) {
    for (const AwardType kind : kinds)
        Item{kind, 0}.equip();
    state().g_nNewPlayerPackageCueOver = 1;
    reach_lobby();
}

void Shopper::reach_lobby() {
    // Stamped before the lobby is waited for, so that the day's sign-in is already done when it
    // appears.
    DailyAllowances().last_sign_in.stamp();
    (*this)("until HallUIManager");
    (*this)("wait 1.2");
}

void Shopper::open_shop() {
    press("HallUIManager.btnShop");
}

void Shopper::open_bag() {
    press("HallUIManager.btn_myCueBag");
}

void Shopper::press(std::string_view target) {
    (*this)("tap {}", target);
    (*this)("wait 0.7");
}

void Shopper::double_tap(std::string_view target) {
    const Vec2 point = driver::tap_point(driver::need_target(target)).value();
    // No frame runs between the taps, so the second arrives before the game can react to the
    // first.
    driver().tap(point);
    driver().tap(point);
}

void Shopper::take_reward() {
    (*this)("until GetReward 5");
    (*this)("wait 1.5");
    press(shown("GetReward.btn_equipNow") ? "GetReward.btn_normalReward" : "GetReward.btn_anywhere");
    ASSERT_FALSE(shown("GetReward"));
}

void Shopper::choose(std::string_view tab) {
    if (!chosen(tab))
        press(tab);
}

bool Shopper::chosen(std::string_view tab) const {
    // The chosen tab is the one whose button can't be pressed.
    return !driver::need_target(tab).need<ui::Button>().interactable();
}

long long Shopper::balance(ItemPriceType currency) {
    if (currency == ItemPriceType::Diamond)
        return state().myDiamond;
    return std::stoll(engine::preferences().get_string(key_of(currency), "50000"));
}

void Shopper::set_balance(ItemPriceType currency, long long amount) {
    // Grants the difference, which is negative when the balance falls: from 50000 to 0 it is
    // -50000. The cast needs both enums to number the currencies alike.
    grant(static_cast<AwardType>(currency), amount - balance(currency));
}

std::vector<Item> Shopper::all_items() {
    std::vector<Item> items;
    for (const AwardType kind : kinds)
        for (int row = 0; row < Item::count_of(kind); ++row)
            items.push_back({kind, row});
    return items;
}

} // namespace test
