// What the physics costs, and how it stands up to many shots.
#include "driver/break_trials.hpp"
#include "driver/shot_trials.hpp"
#include "engine/storage/files.hpp"
#include "game/table/table_frame.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

/// A game of its own, at a fresh rack.
struct Practice {
    // Runs once both members are built, so the game has started before the first command reaches
    // it.
    Practice() { driver.run("enter 2"); }

    // Declared before the driver, whose options take its path. Members go in reverse order, so the
    // folder also outlasts the game that uses it.
    engine::TemporaryFolder folder;
    driver::Driver driver{{.data_dir = folder.path(), .language = "en_US"}};
};

/// The solver alone, from the strike of a full break until every ball has stopped.
void BreakPhysics(benchmark::State& run) {
    Practice practice;
    practice.driver.run("shoot 0 1");
    // Taken right after the shot command, with no settling in between. It is the common starting
    // point that each iteration copies.
    physics::Solver struck = physics::space().snapshot();
    struck.balls[cue_ball_number].solid = true;
    for ([[maybe_unused]] auto _ : run) {
        // Stepping changes the table, so each iteration needs its own copy. The copy is made
        // inside the timed loop, and its cost is part of the result.
        physics::Solver table = struck;
        // Takes a ball off this iteration's table as soon as it touches a sensor. It holds `table`
        // by reference, so it must not outlive the iteration.
        const physics::Solver::Listener pot = [&](std::span<const physics::Contact> contacts) {
            if (contacts[0].with == physics::Contact::With::Sensor)
                table.balls[contacts[0].ball].present = false;
        };
        while (!table.asleep())
            table.step(engine::default_physics_step, pot);
    }
}
BENCHMARK(BreakPhysics)->Unit(benchmark::kMillisecond);

/// Full-power breaks through the controls, from each place and aim of `driver::break_setups`.
void Breaks(benchmark::State& run) {
    Practice practice;
    // The first argument picks the setup by its index in `break_setups`, the second is the number
    // of breaks.
    const driver::BreakSetup& setup = driver::break_setups()[static_cast<std::size_t>(run.range(0))];
    driver::BreakFigures figures;
    for ([[maybe_unused]] auto _ : run)
        figures = driver::try_breaks(practice.driver, setup, static_cast<int>(run.range(1)));
    // Starting from 100.0 keeps the division out of whole numbers: 500 of 2,000 breaks give 25.
    const auto percent = [&](int count) { return 100.0 * count / figures.breaks; };
    const auto mean = [&](double total) { return total / figures.breaks; };
    run.SetLabel(setup.name);
    run.counters = {{"8_potted_%", percent(figures.black_potted)}, {"ball_potted_%", percent(figures.object_potted)},
                    {"clean_pot_%", percent(figures.clean_pots)},  {"cue_potted_%", percent(figures.cue_potted)},
                    {"balls_potted", mean(figures.balls_potted)},  {"balls_to_cushion", mean(figures.balls_cushioned)},
                    {"seconds_to_rest", mean(figures.seconds)}};
}
// One iteration is enough, as it already plays 2,000 breaks. The dense range includes both its
// ends, hence the minus 1: six setups give the indices 0 to 5.
BENCHMARK(Breaks)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(driver::break_setups().size()) - 1, 1), {2'000}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Unlike in `Breaks`, the counters are the figures as they come, not shares of the number of
// shots.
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
