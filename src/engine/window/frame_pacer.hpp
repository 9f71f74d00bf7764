#pragma once

#include <chrono>

namespace engine {

/// Tells when the game's frames are due, so that they come sixty times a second however long drawing takes.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// What is owed beyond this after a stall is dropped, so that the game does not race ahead unseen.
    static constexpr int most_frames_at_once = 12;

    explicit FramePacer(Clock::time_point start) : next_(start) {}

    Clock::time_point next() const { return next_; }
    /// The frames to run before the next picture; at least one.
    int take_due(Clock::time_point now);

private:
    Clock::time_point next_;
};

} // namespace engine
