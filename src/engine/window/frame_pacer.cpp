/*
 * Counts the frames owed since the last call, and moves the next due time past them.
 */
#include "engine/window/frame_pacer.hpp"

#include "engine/scene/world.hpp"

namespace engine {

int FramePacer::take_due(Clock::time_point now) {
    constexpr auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame_seconds));
    // Called 2.5 periods late, this gives 1 + 2 = 3; called early, 1.
    const auto due = 1 + std::max(now - next_, Clock::duration::zero()) / period;
    // Moves by the full count, before the cap, so dropped frames are not owed again.
    next_ += due * period;
    return static_cast<int>(std::min<decltype(+due)>(due, most_frames_at_once));
}

} // namespace engine
