// How long the shop and the bag take to open for the first time in a run, at 1280x720. The budget is 100 ms.
#include "engine/render/offscreen.hpp"
#include "engine/scene/world.hpp"
#include "frame_timing.hpp"

#include <chrono>

namespace {

constexpr int runs = 5;
constexpr int frames_timed = 120;
// The fixed seed and time give each run the same start. The day in `now` is the one that
// `reach_lobby` stores as the last sign date.
const app::Options options{.log_level = engine::log::Level::Error,
                           .language = "en_US",
                           .driven = true,
                           .seed = 1,
                           .now = "2025-06-10 12:00:00"};

// Waits for the lobby to exist, then two seconds more, so that its start does not run into what is
// timed.
void reach_lobby(driver::Driver& driver) {
    bench::run(driver, {"set HasCueIndex0 2", "set qv_dorvu_last_sign_date \"2025-06-10 00:00:00\"",
                        "until HallUIManager", "wait 2"});
}

/// From the tap to the first picture of the screen.
void opening(benchmark::State& state, std::string_view tap) {
    // Neither side is set in `options` above, so the size is the default of `app::Options`.
    const engine::Pixels size{options.width, options.height};
    for ([[maybe_unused]] const auto iteration : state) {
        // A new game for each iteration: a screen opened a second time in the same game would not
        // be a first opening.
        driver::Driver driver(options);
        reach_lobby(driver);
        engine::Offscreen screen(size);
        const auto draw = [&] {
            screen.renderer().draw(engine::world().draw(), size);
            screen.present();
        };
        // Draws the lobby once before the clock starts, so that the cost of a first picture on a
        // new renderer is not charged to the shop.
        draw();

        const auto start = std::chrono::steady_clock::now();
        bench::run(driver, {tap});
        draw();
        // Only the tap and the picture after it count. This needs `UseManualTime`, which
        // `as_opening` sets; without it the start of the game would be timed too.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Gets to the wanted tab before handing over the state, with a second for the shop and another for
// the tab to come to rest.
void shop_frames(benchmark::State& state, std::string_view tab) {
    driver::Driver driver(options);
    reach_lobby(driver);
    bench::run(driver, {"tap HallUIManager.btnShop", "wait 1", tab, "wait 1"});
    bench::time_frames(state, driver);
}

void as_opening(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(runs)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Counts the CPU time of the whole process, so work on other threads shows up, while real time is
// the main measure.
void as_frames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(frames_timed)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(opening, shop, "tap HallUIManager.btnShop")->Apply(as_opening);
BENCHMARK_CAPTURE(opening, bag, "tap HallUIManager.btn_myCueBag")->Apply(as_opening);
BENCHMARK_CAPTURE(shop_frames, cues, "tap MyShop.cue_tabs[4]")->Apply(as_frames);
BENCHMARK_CAPTURE(shop_frames, gold, "tap btn_useGold")->Apply(as_frames);

} // namespace
