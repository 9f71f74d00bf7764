// Buying and equipping.
#include "framework/pool_manager.hpp"
#include "game/shop/item_screen.hpp"
#include "game/shop/lobby_link.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game {

namespace {

// buy() indexes this with the number of ItemPriceType, so the order here must follow that enum.
constexpr Table<const char*, 3> currency_names{{"gold", "diamond", "bill"}}; // by price type

} // namespace

void ItemScreen::show_tip(const char* text_id) {
    log::info("{}", text_of(text_id));
    PoolManager::TipsLife(object(), text_of(text_id));
}

// Takes the payment, or tells the player what is short. A caller may hand over goods only after
// true.
bool ItemScreen::charge(const Price& price) {
    const bool paid = price.pay();
    if (!paid)
        show_tip(price.shortage_text_id());
    return paid;
}

// The tests run from left to right and stop at the first that fails, so an owned item or one not
// for sale costs nothing. The price is read once, before the grant changes what is owned.
bool ItemScreen::buy(const Item& item, ui::Button& button, std::string_view log_head) {
    const Price price = item.price();
    if (item.owned() || !price.for_sale() || !charge(price))
        return false;
    item.grant();
    if (item.kind == AwardType::cue)
        state().CheckTimeCueOver(-1);
    if (!log_head.empty())
        log::info("{} index:{}, cost {} {}", log_head, item.row, currency_names[static_cast<int>(price.type)],
                  price.amount);
    button.set_interactable(false);
    // Must come before the pop-up. MyShop notes its place here, and on_reward_closed() later opens
    // a new shop that reads it.
    on_bought();
    lobby_link::show_reward(item.code(), 1, guarded(this, &ItemScreen::on_reward_closed));
    return true;
}

void ItemScreen::buy_chosen(ItemShelf& shelf, std::string_view log_head) {
    // `item` is a copy, so it stays valid if the hooks inside buy() change the shelf's choice. The
    // picture stays hidden until ShowSpriteCue() shows it again.
    if (const auto item = shelf.chosen(); item && buy(*item, *shelf.offer->btn_buy, log_head))
        shelf.show_picture(false);
}

void ItemScreen::use(const Item& item) {
    // Comes before the ownership test, so that the test sees whatever this check has changed. The
    // refresh below runs even when nothing was equipped.
    if (item.kind == AwardType::cue)
        state().CheckTimeCueOver(item.row);
    if (item.owned())
        item.equip();
    refresh();
}

void ItemScreen::use_chosen(const ItemShelf& shelf) {
    if (shelf.chosen())
        use(*shelf.chosen());
}

void ItemScreen::OnBuyShowCueClick() {
    log::info("OnBuyShowCueClick is go");
    buy_chosen(*cues, "OnBuyShowCueClick buy cue");
}

void ItemScreen::OnUseShowCueClick() {
    log::info("OnUseShowCueClick is go");
    use_chosen(*cues);
}

// Serves a button outside the shelf, so no picture is hidden here.
void ItemScreen::BuyCueIndex(int nIndex, ui::Button& btn_myself) {
    buy({AwardType::cue, nIndex}, btn_myself, "BuyCueIndex buy cue");
}

void ItemScreen::OnBuyShowDecorateClick() {
    log::info("OnBuyShowDecorateClick is go");
    buy_chosen(*effects, m_nNowShowDecorateType == ShotEffects ? "OnBuyShowDecorateClick shoot special cue"
                                                               : "OnBuyShowDecorateClick in hole special cue");
}

void ItemScreen::OnUseShowDecorateClick() {
    log::info("OnUseShowDecorateClick is go");
    use_chosen(*effects);
}

} // namespace game
