#pragma once

#include "engine/ui/scroll_view.hpp"
#include "game/shop/item_offer.hpp"

namespace game {

/// One item of a list. A table's cell has an offer of its own; the others have marks for what the player has.
class ItemCell : public Behaviour {
public:
    Field<ui::Button> btn_pick{this, "btn_pick"};
    Field<ItemOffer> offer{this, "offer", Need::Optional};

    const Item& item() const { return item_; }
    void show(const Item& item);
    void refresh();
    void set_selected(bool selected) { selection.set_active(selected); }

private:
    Field<ui::Image> ground{this, "ground"};
    Field<ui::Image> spr_decorate{this, "spr_decorate"};
    Field<ui::Image> spr_rank{this, "spr_rank"};
    Field<ui::Text> text_name{this, "text_name"};
    Field<SceneObject> selection{this, "selection", Need::Optional};
    Field<SceneObject> spr_time{this, "spr_time", Need::Optional};
    Field<SceneObject> spr_inUse{this, "spr_inUse", Need::Optional};
    Field<SceneObject> spr_locked{this, "spr_locked", Need::Optional};
    Field<SceneObject> price_tag{this, "price_tag", Need::Optional};
    Item item_;
};

/// A scroll view onto one of several pages of cells. The template's layouts make the grids.
class ItemList : public Behaviour {
public:
    /// A cell has been tapped; for a table, its picture.
    engine::Signal<Item> on_pick;

    /// The cell is named after the item's reward code, such as "item_1007".
    ItemCell& add(int page, const Item& item);
    std::optional<Item> first(int page) const;
    /// From its top; an empty one says so.
    void show_page(int page);
    void mark_selected(const Item& item);
    /// After a change in what is owned or in use.
    void refresh();

private:
    FieldList<SceneObject> pages{this, "pages"};
    Field<ui::ScrollView> view{this, "view"};
    Field<SceneObject> nothing{this, "nothing"};
    std::vector<Ref<ItemCell>> cells_;
};

} // namespace game
