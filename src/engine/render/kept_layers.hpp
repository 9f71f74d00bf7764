#pragma once

#include "engine/render/damage.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace engine {

/// Where a command of a frame is drawn from. Commands that stand still are kept in two pictures: those under all that
/// moves in each of their pixels in an opaque one, and those over it in one that is laid over what is drawn.
enum class Layer : std::uint8_t { Under, Drawn, Over };

/// Decides which commands are worth keeping in those pictures: those that stand still, once drawing them again and
/// again with what moves has cost as much as making the pictures does.
class KeptLayers {
public:
    /// What a frame asks of the pictures.
    struct Update {
        bool remade = false; ///< they have to be made anew
        Region under, over;  ///< else where each has to be mended
    };
    /// Takes in a frame and the changes from the one before.
    Update update(const PlacedList& frame, const Changes& changes, const Rect& screen);
    /// Keeps nothing of a frame of this many commands.
    void forget(std::size_t commands);

    Layer layer(std::size_t command) const { return layers_[command]; }
    bool any(Layer layer) const { return std::ranges::find(layers_, layer) != layers_.end(); }

private:
    std::vector<int> ages_; ///< for how many frames each command has been the same
    std::vector<Layer> layers_;
    std::vector<Rect> touched_; ///< what each command of the last frame touched
    float wasted_pixels_ = 0;
};

/// In each pixel, the commands that are `Under` come before all others and those that are `Over` after all others.
/// A command that may go in a kept picture is one that `keeps`.
std::vector<Layer> layers_of(const PlacedList& frame, const std::function<bool(std::size_t)>& keeps);

} // namespace engine
