/*
 * Builds cells from prefabs, puts them on pages and shows one page at a time in the scroll view. A
 * tap on a cell goes out through on_pick; the list does not select by itself, so its owner answers
 * with mark_selected. Cells of every page are kept together, so marks and refreshes also reach
 * hidden pages.
 */
#include "game/shop/item_list.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/layout.hpp"
#include "game/shop/item_art.hpp"

namespace game {

REGISTER_BEHAVIOUR(ItemCell);
REGISTER_BEHAVIOUR(ItemList);

namespace {

constexpr float rise_stagger = 0.045f; // seconds from one cell to the next
// Caps the delay: the ninth cell and those after it all start at 8 * 0.045 = 0.36 seconds.
constexpr int staggered_cells = 8;     // those further down are out of sight

} // namespace

void ItemCell::show(const Item& item) {
    // Stored first, because refresh works from the stored item.
    item_ = item;
    object().name = fmt::format("item_{}", item.code());
    ground->set_sprite((offer ? "Shop/card_" : "Shop/Rank/spr_cueSmallBg") + item.grade());
    spr_decorate->set_sprite(item.icon());
    spr_rank->set_sprite(grade_badge(item));
    text_name->set_text(item.name());
    refresh();
}

void ItemCell::refresh() {
    // A cell with an offer leaves here, so it can do without the optional marks used below.
    if (offer)
        return offer->show(item_);
    const bool owned = item_.owned();
    const Price price = item_.price();
    spr_time.set_active(owned && item_.lent());
    spr_inUse.set_active(item_.equipped());
    // The lock and the price tag exclude each other, and an owned item shows neither.
    spr_locked.set_active(!owned && !price.for_sale());
    price_tag.set_active(!owned && price.for_sale());
    if (price_tag->active()) {
        price_tag->at<ui::Image>("spr_useType").set_sprite(price_icon(price));
        price_tag->at<ui::Text>("text_cost").set_text(price.amount);
    }
}

ItemCell& ItemList::add(int page, const Item& item) {
    const char* path = item.kind == AwardType::Table ? "Prefabs/btn_shopTable" : "Prefabs/spr_item_special";
    auto& cell = instantiate(path, pages[page])->need<ItemCell>();
    cell.show(item);
    // The handler holds its own copy of the item, the one the cell was added with.
    cell.btn_pick->on_click(this, [this, item] { on_pick.emit(item); });
    cells_.emplace_back(&cell);
    return cell;
}

std::optional<Item> ItemList::first(int page) const {
    if (pages[page]->children().empty())
        return std::nullopt;
    return pages[page]->child(0).need<ItemCell>().item();
}

void ItemList::show_page(int page) {
    SceneObject& shown = *pages[page];
    for (SceneObject* each : pages.all())
        each->set_active(each == &shown);
    // Arranged once the page is on and before the view takes it, so the view receives cells that
    // are already in place.
    shown.need<ui::Layout>().arrange();
    view->set_content(shown);
    view->set_position(0);
    nothing.set_active(shown.children().empty());
    for (int position = 0; const SceneObject* cell : shown.children())
        cell->need<engine::Motion>().replay(static_cast<float>(std::min(position++, staggered_cells)) * rise_stagger);
}

// An item that is not in the list clears the mark from every cell.
void ItemList::mark_selected(const Item& item) {
    for (ItemCell* cell : cells_)
        cell->set_selected(cell->item() == item);
}

void ItemList::refresh() {
    for (ItemCell* cell : cells_)
        cell->refresh();
}

} // namespace game
