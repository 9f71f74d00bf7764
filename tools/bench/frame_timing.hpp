#pragma once

#include "driver/driver.hpp"

#include <benchmark/benchmark.h>

namespace bench {

/// Carries out driver commands, and throws when one fails.
void run(driver::Driver& driver, std::initializer_list<std::string_view> commands);

/// Runs and draws one frame of the game for each iteration, as the window does: a picture that changed is also copied
/// to a screen. Reports the median and the worst frame in milliseconds of all threads' CPU time, and the share of the
/// screen that was redrawn, and that of the frames in which nothing changed, which are neither drawn nor presented.
void time_frames(benchmark::State& state, driver::Driver& driver);

} // namespace bench
