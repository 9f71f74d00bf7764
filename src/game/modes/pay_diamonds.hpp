#pragma once

#include "game/state/items.hpp"

namespace game {

/// Takes that many diamonds, unless the player has fewer.
[[nodiscard]] inline bool pay_diamonds(int count) {
    return Price{ItemPriceType::Diamond, std::to_string(count)}.pay();
}

} // namespace game
