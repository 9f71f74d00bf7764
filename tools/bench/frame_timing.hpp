#pragma once

#include "driver/driver.hpp"

#include <benchmark/benchmark.h>

namespace bench {

/// Carries out driver commands, and throws when one fails.
void run(driver::Driver& driver, std::initializer_list<std::string_view> commands);

/// Where the frames are shown: the driver's unseen window, which keeps its pixels, or the game's own window on an X
/// server of the benchmark's, which is shown as the player sees it.
enum class Screen { Unseen, Window };

/// Runs and draws one frame of the game for each iteration, as the window does: a picture that changed is also copied
/// to a screen. Reports the median and the worst frame in milliseconds of all threads' CPU time, and the share of the
/// screen that was redrawn, and that of the frames in which nothing changed, which are neither drawn nor presented.
/// In a window it adds the X server's CPU time for a frame.
void time_frames(benchmark::State& state, driver::Driver& driver, Screen screen = Screen::Unseen);

} // namespace bench
