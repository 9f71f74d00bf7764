// What a frame costs on each kind of screen, at 1280x720, in the unseen window and in a real one.
#include "frame_timing.hpp"

namespace {

// A fixed number, so that a scene is measured over the same stretch of frames in each run, and the
// benchmark library does not pick its own.
constexpr int frames_timed = 120;

struct Scene {
    const char* name;
    std::vector<std::string_view> commands; ///< bring the game to it
};

// Each list starts from a newly started game, so it holds the whole way to its scene.
const std::vector<Scene> scenes{
    {"kit", {"wait 3", "open Kit/gallery", "wait 1"}},
    {"lobby_under_dialog", {"until HallUIManager", "wait 3"}},
    {"lobby", {"until HallUIManager", "wait 3", "tap CLoseBtn", "wait 3"}},
    {"venue",
     {"until HallUIManager", "wait 3", "tap CLoseBtn", "wait 1", "tap HallUIManager.btnBilliardRoom", "wait 3"}},
    {"table_aiming", {"enter 3", "wait 4"}},
    {"table_break", {"enter 3", "wait 4", "shoot 0 1", "wait 0.2"}},
};

// Builds a new game with the same seed for each run, so that no scene inherits state from the one
// before. The commands run ahead of the timing loop and are not measured.
void frames(benchmark::State& state, bench::Screen screen, const Scene& scene) {
    driver::Driver driver({.log_level = engine::log::Level::Error, .language = "en_US", .driven = true, .seed = 1});
    // `run` takes an initializer list, which cannot be made from a vector, so the commands are
    // handed over one by one.
    for (const std::string_view command : scene.commands)
        bench::run(driver, {command});
    bench::time_frames(state, driver, screen);
}

// The initialiser of this constant registers the benchmarks before `main` starts. It must stay
// below `scenes`, as constants in one file are initialised from top to bottom. Six scenes on two
// screens make twelve names, such as `frames/kit` and `window_frames/kit`.
const bool registered = [] {
    for (const auto& [screen, prefix] :
         {std::pair{bench::Screen::Unseen, "frames/"}, {bench::Screen::Window, "window_frames/"}})
        for (const Scene& scene : scenes)
            benchmark::RegisterBenchmark((prefix + std::string(scene.name)).c_str(), frames, screen, scene)
                ->Iterations(frames_timed)
                ->MeasureProcessCPUTime()
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
