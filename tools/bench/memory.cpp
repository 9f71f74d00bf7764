// What the game holds in memory at 1280x720, over many trips from the lobby to a table and back.
#include "engine/render/offscreen.hpp"
#include "engine/scene/world.hpp"
#include "frame_timing.hpp"

#include <fstream>
#include <malloc.h>

namespace {

// The fixed seed gives each run the same game, so that figures from different runs can be
// compared.
const app::Options options{.log_level = engine::log::Level::Error, .language = "en_US", .driven = true, .seed = 1};
const engine::Pixels size{options.width, options.height};

/// A figure of /proc/self/status, in MiB.
double status_mib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // Lines look like `VmRSS:   204800 kB`, which gives 200 MiB. Asking for the colon right after
    // the name keeps a longer name with the same beginning from matching.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    throw driver::Failure(fmt::format("/proc/self/status has no {}", field));
}

/// Runs and draws the game for a while, as the window would.
void show(driver::Driver& driver, engine::Offscreen& screen, double seconds) {
    // Counts game time, not real time: frames follow one another without a pause, so a second of
    // the game takes as long as its frames cost.
    for (double shown = 0; shown < seconds; shown += engine::frame_seconds) {
        driver.frame();
        if (!screen.renderer().draw(engine::world().draw(), size).rects().empty())
            screen.present();
    }
}

// Compares resident memory after a first trip with that after later ones: a figure that keeps
// climbing from trip to trip points to something that is not given back.
void round_trips(benchmark::State& state) {
    driver::Driver driver(options);
    engine::Offscreen screen(size);
    bench::run(driver, {"until HallUIManager", "wait 1", "tap CLoseBtn"});
    show(driver, screen, 1);
    // VmHWM is the highest resident size so far and does not fall again, so the lobby's own peak
    // has to be read before the first table is opened.
    const double lobby_peak = status_mib("VmHWM");
    const auto trip = [&] {
        bench::run(driver, {"enter 2", "until UIManager.btn_setting"});
        show(driver, screen, 1);
        bench::run(driver, {"tap UIManager.btn_setting"});
        show(driver, screen, 0.5);
        bench::run(driver, {"tap btn_goHall", "until HallUIManager"});
        show(driver, screen, 1);
    };
    // One trip outside the loop loads what a table needs for the first time, so that the baseline
    // below already includes it.
    trip();
    const double first = status_mib("VmRSS");
    std::vector<double> resident;
    for ([[maybe_unused]] const auto iteration : state) {
        trip();
        resident.push_back(status_mib("VmRSS"));
    }
    state.counters["after_first_MiB"] = first;
    // Index 9 is the tenth measured trip, the eleventh in all. With fewer iterations the last one
    // stands in: 4 of them give index 3.
    state.counters["after_10_MiB"] = resident.at(std::min<std::size_t>(9, resident.size() - 1));
    state.counters["after_all_MiB"] = resident.back();
    state.counters["peak_in_lobby_MiB"] = lobby_peak;
    state.counters["peak_MiB"] = status_mib("VmHWM");
    state.counters["textures_MiB"] = static_cast<double>(screen.renderer().texture_bytes()) / (1 << 20);
    // The allocator counts large blocks that it maps separately in `hblkhd`, outside `uordblks`,
    // so both are needed for the memory in use. `fordblks` is memory that was freed but is still
    // held by the heap, which can keep the resident size up without a leak.
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_in_use_MiB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    state.counters["heap_free_MiB"] = static_cast<double>(heap.fordblks) / (1 << 20);
}

BENCHMARK(round_trips)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
