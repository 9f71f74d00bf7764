#pragma once

#include "engine/physics/ball.hpp"

#include <span>
#include <vector>

namespace engine::physics {

using BallPair = std::pair<std::size_t, std::size_t>;

/// Resolves the impact of two touching balls, together with all that lie against them. There is no friction, so a lone
/// ball leaves along the line of centres. Gives the pairs that took an impulse, the given one first.
std::vector<BallPair> collide(std::span<Ball> balls, BallPair pair);

} // namespace engine::physics
