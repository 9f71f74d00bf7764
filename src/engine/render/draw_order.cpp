#include "engine/render/draw_order.hpp"

#include <algorithm>

namespace engine {

namespace {

/// How far ahead a command that is drawn alike is looked for: it keeps the sorting short on crowded screens.
constexpr std::size_t farthest_look = 64;

/// Pictures of one sprite, or plain colours, with one clip and one way of blending, are drawn with one material.
bool drawn_alike(const DrawCommand& a, const DrawCommand& b) {
    const auto* first = std::get_if<DrawMesh>(&a.shape);
    const auto* second = std::get_if<DrawMesh>(&b.shape);
    return first && second && first->sprite == second->sprite && first->blend == second->blend &&
           first->grey == second->grey && a.clip == b.clip &&
           is_opaque(*first, a.opacity) == is_opaque(*second, b.opacity);
}

} // namespace

std::vector<std::size_t> batched_order(const PlacedList& frame, const std::vector<std::size_t>& drawn,
                                       const Rect& area) {
    const auto touched = [&](std::size_t command) { return frame.footprints[command].touched.overlap(area); };
    std::vector<std::size_t> waiting = drawn, left, order;
    order.reserve(drawn.size());
    std::vector<Rect> passed; // what the commands that a later one would go ahead of touch
    while (!waiting.empty()) {
        const DrawCommand& first = frame.list.commands[waiting.front()];
        order.push_back(waiting.front());
        left.clear();
        passed.clear();
        const std::size_t looked = std::min(waiting.size(), farthest_look + 1);
        for (std::size_t i = 1; i < looked; ++i) {
            const std::size_t command = waiting[i];
            const Rect rect = touched(command);
            if (drawn_alike(first, frame.list.commands[command]) &&
                std::ranges::none_of(passed, [&](const Rect& other) { return !other.overlap(rect).empty(); })) {
                order.push_back(command);
            } else {
                left.push_back(command);
                passed.push_back(rect);
            }
        }
        left.insert(left.end(), waiting.begin() + static_cast<std::ptrdiff_t>(looked), waiting.end());
        std::swap(waiting, left);
    }
    return order;
}

} // namespace engine
