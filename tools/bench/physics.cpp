// What the physics costs, and how it stands up to many shots.
#include "driver/shot_trials.hpp"
#include "engine/storage/files.hpp"
#include "game/table/table_frame.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

/// A game of its own, at a fresh rack.
struct Practice {
    Practice() { driver.run("enter 2"); }

    engine::TemporaryFolder folder;
    driver::Driver driver{{.data_dir = folder.path(), .language = "en_US"}};
};

/// The solver alone, from the strike of a full break until every ball has stopped.
void BreakPhysics(benchmark::State& run) {
    Practice practice;
    practice.driver.run("shoot 0 1");
    physics::Solver struck = physics::space().snapshot();
    struck.balls[cue_ball_number].solid = true;
    for ([[maybe_unused]] auto _ : run) {
        physics::Solver table = struck;
        const physics::Solver::Listener pot = [&](std::span<const physics::Contact> contacts) {
            if (contacts[0].with == physics::Contact::With::Sensor)
                table.balls[contacts[0].ball].present = false;
        };
        while (!table.asleep())
            table.step(engine::default_physics_step, pot);
    }
}
BENCHMARK(BreakPhysics)->Unit(benchmark::kMillisecond);

/// Full breaks through the controls, from the opening place.
void FullBreaks(benchmark::State& run) {
    Practice practice;
    double potting = 0, blacks = 0, scratches = 0;
    for ([[maybe_unused]] auto _ : run) {
        practice.driver.run("enter 2");
        practice.driver.run("shoot 0 1");
        const driver::Json table = practice.driver.run("settle");
        const auto potted = [](const driver::Json& ball) { return ball["living"] == false; };
        potting += std::any_of(table["balls"].begin(), table["balls"].end(), potted);
        blacks += potted(table["balls"][black_number]);
        scratches += table["in_hand"].get<bool>();
    }
    const auto share = [](double count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
    run.counters = {{"pots_a_ball", share(potting)}, {"pots_the_8", share(blacks)}, {"scratches", share(scratches)}};
}
BENCHMARK(FullBreaks)->Iterations(500)->Unit(benchmark::kMillisecond);

void HardShots(benchmark::State& run) {
    Practice practice;
    driver::TrialFigures figures;
    for ([[maybe_unused]] auto _ : run)
        figures = driver::try_hard_shots(practice.driver, static_cast<int>(run.range()));
    run.counters = {{"escapes", figures.escapes},
                    {"missed_contacts", figures.missed_contacts},
                    {"lost_exits", figures.lost_exits},
                    {"energy_gains", figures.energy_gains},
                    {"longest_seconds", figures.longest_seconds}};
}
BENCHMARK(HardShots)->Arg(20'000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
