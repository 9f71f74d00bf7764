/*
 * Drives a FramePacer with made-up times instead of a real clock: each turn lets the drawing time
 * pass or jumps to pacer.next(), whichever is later, and counts the frames that take_due hands
 * out.
 */
#include "engine/window/frame_pacer.hpp"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;

TEST(FramePacer, RunsSixtyFramesASecondHoweverLongDrawingTakes) {
    for (const auto drawing : {1ms, 16ms, 17ms, 45ms, 150ms}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int frames = 0;
        auto now = start;
        for (; now < start + 10s; now = std::max(now + drawing, pacer.next()))
            frames += pacer.take_due(now);
        // The slack grows with the drawing time: 150 ms holds nine whole periods of 16 ms, so that
        // count may be 10 off.
        EXPECT_NEAR(frames, 600, 1 + static_cast<double>(drawing / 16ms)) << drawing.count();
    }
}

TEST(FramePacer, ForgetsMostOfALongStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.take_due(start + 1h), FramePacer::most_frames_at_once);
    EXPECT_GT(pacer.next(), start + 1h);
    EXPECT_EQ(pacer.take_due(pacer.next()), 1);
}

} // namespace
