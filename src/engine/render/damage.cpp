#include "engine/render/damage.hpp"

namespace engine {

namespace {

/// How many commands in a row may vanish before those after them are no longer recognised.
constexpr std::size_t longest_gap = 96;

} // namespace

bool Region::worth_joining(const Rect& a, const Rect& b) const {
    return !a.overlap(b).empty() || area(a.joined(b)) <= area(a) + area(b) + pixels_per_rect_;
}

std::optional<std::size_t> cover_of(const PlacedList& frame, const Rect& rect, std::size_t end) {
    for (std::size_t i = end; i-- > 0;)
        if (frame.footprints[i].hidden.overlap(rect) == rect)
            return i;
    return std::nullopt;
}

void Region::add(Rect rect) {
    if (rect.empty())
        return;
    for (auto other = rects_.begin(); other != rects_.end();) {
        if (worth_joining(rect, *other)) {
            rect = rect.joined(*other);
            rects_.erase(other);
            other = rects_.begin();
        } else {
            ++other;
        }
    }
    rects_.push_back(rect);
}

// Commands are paired in order. A pixel that only paired commands touch is drawn by the same ones in both lists.
Changes changes_between(const PlacedList& before, const PlacedList& after) {
    Changes changes;
    Region& damage = changes.damage;
    changes.twins.assign(after.footprints.size(), Changes::none);
    const std::size_t count = before.footprints.size();
    std::size_t unpaired = 0;
    const auto give_up_until = [&](std::size_t end) {
        for (; unpaired < end; ++unpaired)
            damage.add(before.footprints[unpaired].touched);
    };
    // Where the twin is expected if the commands since the last pair were changed, not added.
    std::size_t expected = 0;
    for (std::size_t i = 0; i < after.footprints.size(); ++i, ++expected) {
        const auto is_twin = [&](std::size_t old) {
            return before.footprints[old].touched == after.footprints[i].touched &&
                   before.list.commands[old] == after.list.commands[i];
        };
        const std::size_t end = std::min(expected + longest_gap, count);
        std::size_t twin = unpaired;
        while (twin < end && !is_twin(twin))
            ++twin;
        if (twin < end) {
            give_up_until(twin);
            changes.twins[i] = twin;
            expected = unpaired++;
        } else {
            damage.add(after.footprints[i].touched);
        }
    }
    give_up_until(count);
    return changes;
}

} // namespace engine
