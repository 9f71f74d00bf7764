#pragma once

#include "game/prelude.hpp"
#include "game/state/items.hpp"

namespace game {

/// What can be done with an item: a button with its price, or with how it is won; once it is owned, one to use it.
class ItemOffer : public Behaviour {
public:
    Field<ui::Button> btn_buy{this, "btn_buy"};
    Field<ui::Button> btn_use{this, "btn_use"};

    void show(const Item& item);

private:
    Field<ui::Image> spr_needType{this, "spr_needType"};
    Field<ui::Text> text_needCount{this, "text_needCount"};
    Field<ui::Text> text_howToGet{this, "text_howToGet"};
};

/// Gives a use button, whose caption is "text_mode", the look of an item that is in use or only owned.
void show_use_look(ui::Button& button, const Item& item);

} // namespace game
