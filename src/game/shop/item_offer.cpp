/*
 * Switches an offer between buying and using according to ownership. It reads the state at each
 * call, so it has to be shown again after a purchase or a change of equipment.
 */
#include "game/shop/item_offer.hpp"

#include "game/shop/item_art.hpp"

namespace game {

REGISTER_BEHAVIOUR(ItemOffer);

void ItemOffer::show(const Item& item) {
    btn_buy.set_active(!item.owned());
    btn_use.set_active(item.owned());
    if (item.owned())
        return show_use_look(*btn_use, item);

    const Price price = item.price();
    // An item that is not for sale keeps its buy button, disabled, and its amount text then tells
    // how to get it.
    btn_buy->set_interactable(price.for_sale());
    spr_needType.set_active(price.for_sale());
    text_needCount.set_active(price.for_sale());
    text_howToGet.set_active(!price.for_sale());
    (price.for_sale() ? text_needCount : text_howToGet)->set_text(price.amount);
    if (price.for_sale())
        spr_needType->set_sprite(price_icon(price));
}

void show_use_look(ui::Button& button, const Item& item) {
    // Compared within its own kind: an equipped cue does not affect a table's button.
    const bool in_use = item == Item::equipped_of(item.kind);
    auto& caption = button.object().at<ui::Text>("text_mode");
    button.set_interactable(!in_use);
    caption.set_text_id(in_use ? "100093" : "100092");
    caption.colour = Colour::hex(!in_use ? "#7B3F28" : item.kind == AwardType::inHole ? "#616161" : "#636363");
}

} // namespace game
