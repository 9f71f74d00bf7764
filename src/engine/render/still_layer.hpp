#pragma once

#include "engine/render/damage.hpp"

namespace engine {

/// Decides how many of the bottom commands are worth keeping as one opaque picture: those that stand still, once
/// drawing them again and again under what moves has cost as much as making that picture does.
class StillLayer {
public:
    /// Takes in a frame: how many of its bottom commands are as they were, and what is to be redrawn. True when the
    /// picture has to be made anew.
    bool update(const PlacedList& frame, std::size_t unchanged, const Region& damage, const Rect& screen);

    /// How many commands the picture holds; 0 when there is none.
    std::size_t count() const { return count_; }

private:
    std::vector<int> ages_; ///< for how many frames each command, and all under it, have been the same
    std::size_t count_ = 0;
    float wasted_pixels_ = 0;
};

} // namespace engine
