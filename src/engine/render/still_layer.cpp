/*
 * Ages the bottom commands frame by frame and adds up what redrawing the settled ones above the
 * picture costs, until that reaches the price of a new picture, which is at least the screen's
 * area. A change below count_ drops both picture and sum.
 */
#include "engine/render/still_layer.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr int frames_to_settle = 10;

/// How many pixels the commands from `first` up to `end` draw in a rectangle, roughly.
float pixels_drawn(const PlacedList& frame, std::size_t first, std::size_t end, const Rect& within) {
    const std::size_t cover = cover_of(frame, within, frame.footprints.size()).value_or(0);
    float pixels = 0;
    for (std::size_t i = std::max(first, cover); i < end; ++i)
        pixels += area(frame.footprints[i].touched.overlap(within));
    return pixels;
}

} // namespace

bool StillLayer::update(const PlacedList& frame, std::size_t unchanged, const Region& damage, const Rect& screen) {
    ages_.resize(unchanged);
    for (int& age : ages_)
        age = std::min(age + 1, frames_to_settle);
    if (unchanged < count_) {
        count_ = 0;
        wasted_pixels_ = 0;
    }

    // Ages never rise from bottom to top, since new commands join at the end, so this count is the
    // length of the settled run.
    const auto settled = static_cast<std::size_t>(std::ranges::count(ages_, frames_to_settle));
    if (settled <= count_ || damage.rects().empty())
        return false;
    for (const Rect& rect : damage.rects())
        wasted_pixels_ += pixels_drawn(frame, count_, settled, rect);
    if (wasted_pixels_ < std::max(pixels_drawn(frame, 0, settled, screen), area(screen)))
        return false;
    count_ = settled;
    wasted_pixels_ = 0;
    return true;
}

} // namespace engine
