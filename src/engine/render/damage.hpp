#pragma once

#include "engine/render/footprint.hpp"

namespace engine {

/// A draw list with the footprint of each of its commands.
struct PlacedList {
    DrawList list;
    std::vector<Footprint> footprints;
};

/// Of the commands before `end`, the topmost that hides all under it in the whole of a rectangle.
std::optional<std::size_t> cover_of(const PlacedList& frame, const Rect& rect, std::size_t end);

/// A part of the screen, as a few rectangles that do not overlap.
class Region {
public:
    /// May take in more than is asked, to keep the rectangles few.
    void add(Rect rect);
    const std::vector<Rect>& rects() const { return rects_; }

private:
    std::vector<Rect> rects_;
};

/// Holds every pixel in which the pictures of two lists of one canvas and background may differ.
Region damage_between(const PlacedList& before, const PlacedList& after);

inline float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

} // namespace engine
