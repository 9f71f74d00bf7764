#include "engine/render/kept_layers.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr int frames_to_settle = 10;

bool overlaps_any(const std::vector<Rect>& rects, const Rect& rect) {
    return std::ranges::any_of(rects, [&](const Rect& other) { return !other.overlap(rect).empty(); });
}

/// Light that is added cannot be laid over what is under it in a picture of its own: the sum would be clipped sooner.
bool adds_light(const DrawCommand& command) {
    const auto* mesh = std::get_if<DrawMesh>(&command.shape);
    return mesh && mesh->blend == Blend::Add;
}

/// Gives up keeping the commands of a layer that no longer lie as it requires, where others have changed, and gives
/// where its picture is then wrong.
void demote(const PlacedList& frame, std::vector<Layer>& layers, Layer kept, Region& wrong) {
    std::vector<Rect> others;
    const auto check = [&](std::size_t i) {
        const Rect& touched = frame.footprints[i].touched;
        if (layers[i] == kept && overlaps_any(others, touched)) {
            layers[i] = Layer::Drawn;
            wrong.add(touched);
        }
        if (layers[i] != kept)
            others.push_back(touched);
    };
    const std::size_t count = layers.size();
    if (kept == Layer::Under)
        for (std::size_t i = 0; i < count; ++i)
            check(i);
    else
        for (std::size_t i = count; i-- > 0;)
            check(i);
}

/// How many pixels the commands that `wanted` puts in a kept picture and `kept` does not draw in a rectangle, roughly.
float pixels_not_kept(const PlacedList& frame, const std::vector<Layer>& wanted, const std::vector<Layer>& kept,
                      const Rect& within) {
    float pixels = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] != Layer::Drawn && kept[i] == Layer::Drawn)
            pixels += area(frame.footprints[i].touched.overlap(within));
    return pixels;
}

} // namespace

std::vector<Layer> layers_of(const PlacedList& frame, const std::function<bool(std::size_t)>& keeps) {
    const std::size_t count = frame.footprints.size();
    std::vector<Layer> layers(count, Layer::Drawn);
    std::vector<Rect> drawn; // what the commands that are not kept touch, so far
    for (std::size_t i = 0; i < count; ++i) {
        const Rect& touched = frame.footprints[i].touched;
        if (keeps(i) && !overlaps_any(drawn, touched))
            layers[i] = Layer::Under;
        else
            drawn.push_back(touched);
    }
    // No command under a later one that is drawn overlaps it, so only those need be passed.
    drawn.clear();
    for (std::size_t i = count; i-- > 0;) {
        const Rect& touched = frame.footprints[i].touched;
        if (layers[i] == Layer::Under)
            continue;
        if (keeps(i) && !adds_light(frame.list.commands[i]) && !overlaps_any(drawn, touched))
            layers[i] = Layer::Over;
        else
            drawn.push_back(touched);
    }
    return layers;
}

void KeptLayers::forget(std::size_t commands) {
    ages_.assign(commands, 0);
    layers_.assign(commands, Layer::Drawn);
    touched_.assign(commands, Rect{});
    wasted_pixels_ = 0;
}

KeptLayers::Update KeptLayers::update(const PlacedList& frame, const Changes& changes, const Rect& screen) {
    const std::size_t count = frame.footprints.size();
    std::vector<int> ages(count, 0);
    std::vector<Layer> layers(count, Layer::Drawn);
    std::vector<bool> paired(layers_.size(), false);
    for (std::size_t i = 0; i < count; ++i)
        if (const std::size_t twin = changes.twins[i]; twin != Changes::none) {
            ages[i] = std::min(ages_[twin] + 1, frames_to_settle);
            layers[i] = layers_[twin];
            paired[twin] = true;
        }
    // A kept command that changed is drawn from now on, as are those that then no longer lie as they must: the
    // pictures are mended where they were.
    Update update;
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (!paired[i] && layers_[i] != Layer::Drawn)
            (layers_[i] == Layer::Under ? update.under : update.over).add(touched_[i]);
    demote(frame, layers, Layer::Under, update.under);
    demote(frame, layers, Layer::Over, update.over);
    ages_ = std::move(ages);
    layers_ = std::move(layers);
    touched_.clear();
    for (const Footprint& footprint : frame.footprints)
        touched_.push_back(footprint.touched);

    const std::vector<Layer> wanted = layers_of(frame, [&](std::size_t i) { return ages_[i] >= frames_to_settle; });
    if (wanted == layers_) {
        wasted_pixels_ = 0;
        return update;
    }
    for (const Rect& rect : changes.damage.rects())
        wasted_pixels_ += pixels_not_kept(frame, wanted, layers_, rect);
    const std::vector<Layer> none(count, Layer::Drawn);
    if (wasted_pixels_ < std::max(pixels_not_kept(frame, wanted, none, screen), area(screen)))
        return update;
    layers_ = wanted;
    wasted_pixels_ = 0;
    return {.remade = true};
}

} // namespace engine
