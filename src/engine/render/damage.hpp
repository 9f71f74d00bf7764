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
    /// Redrawing this many pixels costs about as much as going through the commands for one more rectangle: the pixels
    /// that joining adds are mostly copied from the kept pictures and into the window, while each rectangle draws each
    /// ball and shadow in it once more.
    static constexpr float drawn_pixels_per_rect = 16384;

    /// Two rectangles are joined when the pixels that joining adds are fewer than `pixels_per_rect`.
    Region() = default;
    explicit Region(float pixels_per_rect) : pixels_per_rect_(pixels_per_rect) {}

    /// May take in more than is asked, to keep the rectangles few.
    void add(Rect rect);
    const std::vector<Rect>& rects() const { return rects_; }

private:
    bool worth_joining(const Rect& a, const Rect& b) const;

    float pixels_per_rect_ = drawn_pixels_per_rect;
    std::vector<Rect> rects_;
};

/// What changed from one list to the next of one canvas and background.
struct Changes {
    Region damage; ///< every pixel in which their pictures may differ
    /// For each command of the later list, the one of the earlier that it is the same as; `none` when it is new.
    std::vector<std::size_t> twins;

    static constexpr std::size_t none = -1;
};

Changes changes_between(const PlacedList& before, const PlacedList& after);

inline float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

} // namespace engine
