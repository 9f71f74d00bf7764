#include "frame_timing.hpp"

#include "engine/render/offscreen.hpp"
#include "engine/scene/world.hpp"

#include <ctime>

namespace bench {

using namespace engine;

namespace {

double cpu_milliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Gives the pixels that were redrawn.
float draw_frame(Offscreen& screen, Pixels size) {
    const Region redrawn = screen.renderer().draw(world().draw(), size);
    if (!redrawn.rects().empty())
        screen.present();
    float pixels = 0;
    for (const Rect& rect : redrawn.rects())
        pixels += area(rect);
    return pixels;
}

} // namespace

void run(driver::Driver& driver, std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands)
        if (const driver::Json answer = driver.run(command); answer["ok"] != true)
            throw driver::Failure(fmt::format("{}: {}", command, answer.dump()));
}

void time_frames(benchmark::State& state, driver::Driver& driver) {
    const Pixels size{driver.options().width, driver.options().height};
    Offscreen screen(size);
    draw_frame(screen, size);

    std::vector<double> times;
    double pixels = 0, unchanged = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = cpu_milliseconds();
        driver.frame();
        const float redrawn = draw_frame(screen, size);
        times.push_back(cpu_milliseconds() - start);
        pixels += redrawn;
        unchanged += redrawn == 0;
    }
    std::ranges::sort(times);
    state.counters["median_cpu_ms"] = times[times.size() / 2];
    state.counters["worst_cpu_ms"] = times.back();
    state.counters["redrawn"] = pixels / static_cast<double>(times.size()) / (size.x * size.y);
    state.counters["undrawn_frames"] = unchanged / static_cast<double>(times.size());
}

} // namespace bench
