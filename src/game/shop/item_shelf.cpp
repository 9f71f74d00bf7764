/*
 * Keeps one chosen item and makes the pane beside the list agree with it. choose() stores the
 * item, fills the parts common to both kinds, then switches between the cue's parts and the
 * effect's preview. choose_nothing() drops the item and swaps the pane for the empty one. The
 * stored item is what the screens later buy or equip through chosen(), so it and the pane must
 * change together.
 */
#include "game/shop/item_shelf.hpp"

#include "engine/animation/animator.hpp"

namespace game {

REGISTER_BEHAVIOUR(ItemShelf);

void ItemShelf::choose(const Item& item) {
    chosen_ = item;
    list->mark_selected(item);
    pane.set_active(true);
    empty_pane.set_active(false);
    stage->SetParticleColor(item.grade());
    spr_rank->set_sprite(grade_badge(item));
    text_cueName->set_text(item.name());
    offer->show(item);

    const bool is_cue = item.kind == AwardType::cue;
    show_picture(true);
    picture->need<engine::Motion>().replay();
    sprite_cue.set_active(is_cue);
    obj_cueInfomation.set_active(is_cue);
    obj_bigSpecial.set_active(!is_cue);
    text_effectInfo.set_active(!is_cue);
    if (is_cue) {
        text_cueInfo->set_text(cue_row(item.row).strDescribe);
        obj_cueInfomation->show(item.row);
        show_cue(*sprite_cue, item.row);
    } else {
        const bool shot = item.kind == AwardType::shoot;
        text_cueInfo->set_text_id(shot ? "shop.shot_effect" : "shop.pocket_effect");
        text_effectInfo->set_text_id(shot ? "shop.shot_effect.about" : "shop.pocket_effect.about");
        show_preview(*obj_bigSpecial, item);
    }
}

// The hidden pane keeps its old contents. Buying and using read chosen(), so with nothing there
// they do nothing.
void ItemShelf::choose_nothing() {
    chosen_.reset();
    pane.set_active(false);
    empty_pane.set_active(true);
}

void ItemShelf::refresh() {
    list->refresh();
    if (chosen_)
        offer->show(*chosen_);
}

} // namespace game
