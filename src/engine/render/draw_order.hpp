#pragma once

#include "engine/render/damage.hpp"

namespace engine {

/// The commands `drawn` of a frame, in an order in which those that are drawn alike follow each other and may go in one
/// draw. A command goes ahead of others only when it touches none of them inside `area`, so every pixel comes out as in
/// the frame's own order.
std::vector<std::size_t> batched_order(const PlacedList& frame, const std::vector<std::size_t>& drawn,
                                       const Rect& area);

} // namespace engine
