/*
 * Times frames of the game in CPU milliseconds and writes the results into the benchmark's
 * counters. One shared loop steps the game, draws it through a callback and gathers the times and
 * the redrawn pixels; the callback decides whether the picture goes to an offscreen target or to a
 * window on a virtual display. The caller brings the game to the wanted scene first, for which
 * `run` carries out commands.
 */
#include "frame_timing.hpp"

#include "engine/render/offscreen.hpp"
#include "engine/scene/world.hpp"
#include "engine/window/window.hpp"
#include "virtual_display.hpp"

#include <ctime>
#include <optional>
#include <stdexcept>

namespace bench {

using namespace engine;

namespace {

// `std::clock` adds up the CPU time of the process's threads, so time spent asleep or waiting does
// not count.
double cpu_milliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

float pixels_of(const Region& region) {
    float pixels = 0;
    for (const Rect& rect : region.rects())
        pixels += area(rect);
    return pixels;
}

/// `draw` shows the frame, and gives the pixels that were redrawn.
template <typename Draw>
void time_drawn_frames(benchmark::State& state, driver::Driver& driver, Pixels size, Draw draw) {
    // The first picture is drawn before the timing starts, so that its cost and its pixels stay
    // out of the figures.
    draw();
    std::vector<double> times;
    double pixels = 0, unchanged = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = cpu_milliseconds();
        driver.frame();
        const float redrawn = draw();
        times.push_back(cpu_milliseconds() - start);
        pixels += redrawn;
        unchanged += redrawn == 0;
    }
    std::ranges::sort(times);
    // Needs the sorted times and at least one iteration. For an even number it takes the upper of
    // the two middle values: of 120 times, the 61st smallest.
    state.counters["median_cpu_ms"] = times[times.size() / 2];
    state.counters["worst_cpu_ms"] = times.back();
    // The average share of the screen for one frame: at 1280x720, which is 921600 pixels, an
    // average of 92160 redrawn gives 0.1.
    state.counters["redrawn"] = pixels / static_cast<double>(times.size()) / (size.x * size.y);
    state.counters["undrawn_frames"] = unchanged / static_cast<double>(times.size());
}

} // namespace

void run(driver::Driver& driver, std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands)
        if (const driver::Json answer = driver.run(command); answer["ok"] != true)
            throw driver::Failure(fmt::format("{}: {}", command, answer.dump()));
}

void time_frames(benchmark::State& state, driver::Driver& driver, Screen screen) {
    const Pixels size{driver.options().width, driver.options().height};
    if (screen == Screen::Unseen) {
        Offscreen unseen(size);
        return time_drawn_frames(state, driver, size, [&] {
            const Region redrawn = unseen.renderer().draw(world().draw(), size);
            if (!redrawn.rects().empty())
                unseen.present();
            return pixels_of(redrawn);
        });
    }
    // The optional lets the display be made inside the `try` and still outlive it. A display that
    // cannot be started skips this benchmark with an error, and the others can still run.
    std::optional<VirtualDisplay> display;
    try {
        display.emplace(size);
    } catch (const std::runtime_error& fault) {
        return state.SkipWithError(fault.what());
    }
    // Declared after the display, and so closed before the display goes.
    Window window("Baize", size);
    const auto show = [&] {
        window.read_events();
        return pixels_of(window.show(world().draw()));
    };
    // Shows a first picture before the server's CPU time is read, because the figure is meant for
    // frames of a window that is already up.
    show();
    const double server_start = display->cpu_milliseconds();
    time_drawn_frames(state, driver, size, show);
    state.counters["server_cpu_ms"] =
        (display->cpu_milliseconds() - server_start) / static_cast<double>(state.iterations());
}

} // namespace bench
