#pragma once

#include "game/shop/item_art.hpp"
#include "game/shop/item_list.hpp"

namespace game {

/// A list of cues or effects, and beside it the pane that shows the chosen one large, with its offer.
class ItemShelf : public Behaviour {
public:
    Field<ItemList> list{this, "list"};
    Field<ItemOffer> offer{this, "offer"};
    /// Hidden; its owner shows it for a lent cue.
    Field<ui::Text> text_cueTimeLeave{this, "text_cueTimeLeave"};

    /// The item in the pane.
    const std::optional<Item>& chosen() const { return chosen_; }
    void choose(const Item& item);
    void choose_nothing();
    /// The big cue or the preview.
    void show_picture(bool shown) { picture.set_active(shown); }
    /// After a change in what is owned or in use.
    void refresh();

private:
    Field<SceneObject> pane{this, "pane"};
    Field<SceneObject> empty_pane{this, "empty_pane"};
    Field<ItemStage> stage{this, "stage"};
    Field<SceneObject> picture{this, "picture"};
    Field<ui::Image> sprite_cue{this, "sprite_cue"};
    Field<SceneObject> obj_bigSpecial{this, "obj_bigSpecial"};
    Field<ui::Image> spr_rank{this, "spr_rank"};
    Field<ui::Text> text_cueName{this, "text_cueName"};
    Field<ui::Text> text_cueInfo{this, "text_cueInfo"};
    Field<spr_cueInfoBg> obj_cueInfomation{this, "obj_cueInfomation"};
    Field<ui::Text> text_effectInfo{this, "text_effectInfo"};
    std::optional<Item> chosen_;
};

} // namespace game
