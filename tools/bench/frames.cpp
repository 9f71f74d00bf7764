// What a frame costs on each kind of screen, at 1280x720.
#include "frame_timing.hpp"

namespace {

constexpr int frames_timed = 120;

void frames(benchmark::State& state, std::initializer_list<std::string_view> commands) {
    driver::Driver driver({.log_level = engine::log::Level::Error, .language = "en_US", .driven = true, .seed = 1});
    bench::run(driver, commands);
    bench::time_frames(state, driver);
}

void as_frames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(frames_timed)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(frames, kit, {"wait 3", "open Kit/gallery", "wait 1"})->Apply(as_frames);
BENCHMARK_CAPTURE(frames, lobby_under_dialog, {"until HallUIManager", "wait 3"})->Apply(as_frames);
BENCHMARK_CAPTURE(frames, lobby, {"until HallUIManager", "wait 3", "tap CLoseBtn", "wait 3"})->Apply(as_frames);
BENCHMARK_CAPTURE(frames, table_aiming, {"enter 3", "wait 4"})->Apply(as_frames);
BENCHMARK_CAPTURE(frames, table_break, {"enter 3", "wait 4", "shoot 0 1", "wait 0.2"})->Apply(as_frames);

} // namespace
