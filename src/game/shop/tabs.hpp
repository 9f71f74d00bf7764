#pragma once

#include "game/prelude.hpp"

/// Rows of tabs. The chosen tab is the one that cannot be pressed.
namespace game {

/// Of a tab's caption, "text_mode".
struct TabColours {
    const char* chosen;
    const char* idle;
};

inline constexpr TabColours main_tab_colours{"#7E4A11", "#DEC4A7"};
inline constexpr TabColours shop_page_colours{"#7B3F28", "#BBA8D4"};
inline constexpr TabColours bag_page_colours{"#7B3F28", "#DBC4A5"};

/// A position outside the row marks none.
inline void mark_tab(const std::vector<ui::Button*>& row, int chosen, TabColours colours) {
    for (int position = 0; ui::Button * tab : row) {
        const bool is_chosen = position++ == chosen;
        tab->set_interactable(!is_chosen);
        tab->object().at<ui::Text>("text_mode").colour = Colour::hex(is_chosen ? colours.chosen : colours.idle);
    }
}

/// Gives each button of a row its handler, in order.
template <class Screen>
void bind_each(Screen* screen, const FieldList<ui::Button>& row, const std::vector<void (Screen::*)()>& handlers) {
    for (int position = 0; const auto handler : handlers)
        row[position++]->on_click(screen, handler);
}

/// Gives all buttons of a row one handler, which is told the position.
template <class Screen>
void bind_all(Screen* screen, const FieldList<ui::Button>& row, void (Screen::*handler)(int)) {
    for (int position = 0; position < row.size(); ++position)
        row[position]->on_click(screen, [=] { (screen->*handler)(position); });
}

} // namespace game
