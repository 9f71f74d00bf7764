// How long the player waits for the lobby (the budget is 2 s) and from there for the table (0.3 s), at 1280x720.
#include "driver/targets.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/scene/world.hpp"
#include "frame_timing.hpp"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runs = 5;
constexpr int most_frames = 600;
const app::Options options{.log_level = engine::log::Level::Error, .language = "en_US", .driven = true, .seed = 1};
const engine::Pixels size{options.width, options.height};

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Runs and draws frames at the window's pace, up to the first picture in which the target can be tapped.
void show_until(driver::Driver& driver, engine::Offscreen& screen, std::string_view target) {
    for (int frame = 0; frame < most_frames; ++frame) {
        const auto next = Clock::now() + std::chrono::duration<double>(engine::frame_seconds);
        driver.frame();
        screen.renderer().draw(engine::world().draw(), size);
        screen.present();
        if (const engine::SceneObject* found = driver::find_target(target); found && driver::tappable(*found))
            return;
        std::this_thread::sleep_until(next);
    }
    throw driver::Failure(fmt::format("{} never took input", target));
}

/// A first start, which has to make the data folder too.
void launch_to_lobby(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = Clock::now();
        driver::Driver driver(options);
        engine::Offscreen screen(size);
        show_until(driver, screen, "NewPlayerRewardWindow.GetAwardBtn");
        state.SetIterationTime(seconds_since(start));
    }
}

void lobby_to_table(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        driver::Driver driver(options);
        engine::Offscreen screen(size);
        bench::run(driver, {"until HallUIManager", "wait 1", "tap CLoseBtn", "wait 1"});
        show_until(driver, screen, "HallUIManager.btnFreePractice");

        const auto start = Clock::now();
        bench::run(driver, {"tap HallUIManager.btnFreePractice"});
        show_until(driver, screen, "UIManager.btn_setting");
        state.SetIterationTime(seconds_since(start));
    }
}

BENCHMARK(launch_to_lobby)->Iterations(runs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lobby_to_table)->Iterations(runs)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
