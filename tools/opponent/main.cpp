// Measures the computer opponent: seeded frames of the driver's `autoplay` against each level. See docs/opponent.md.
#include "driver/driver.hpp"
#include "engine/core/strings.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

#include <iostream>

namespace {

using namespace game;

constexpr int level_count = 8;
constexpr int default_frames = 200;

/// All but the frames and the breaks are the opponent's.
struct Tally {
    int frames = 0;
    int wins = 0;
    int turns = 0; ///< one for each shot or time-out
    int pots = 0;
    int time_outs = 0;
    double seconds = 0; ///< from a turn's start to its strike
    int full_breaks = 0;
    int blacks_on_the_break = 0;
};

/// Watches one frame from inside its scene.
class Scorer : public Behaviour {
public:
    Tally* tally = nullptr;

private:
    static CueBallController& cue() { return *state().m_cueBallController; }

    void on_create() override { cue().on_turn_over(this, &Scorer::score_turn); }

    void on_late_frame() override {
        struck_ = struck_ || cue().m_bBallNowMoving;
        if (!struck_ && state().g_nNowShootPlayerID == 2 && !state().match_over())
            tally->seconds += world().delta();
    }

    void score_turn() {
        const bool opening = std::exchange(opening_, false);
        const bool struck = std::exchange(struck_, false);
        if (state().g_nNowShootPlayerID == 2) {
            ++tally->turns;
            tally->time_outs += !struck;
            tally->pots += state().g_validInHole || state().g_player1Lose;
        } else if (opening) {
            ++tally->full_breaks;
            tally->blacks_on_the_break += !cue().script_spawn->ball(black_number).m_bBallLiving;
        }
    }

    bool opening_ = true;
    bool struck_ = false;
};

/// Throws unless the frame ends with nothing wrong in the log.
void play_frame(std::uint64_t seed, int level, Tally& tally) {
    driver::Driver driver({.seed = seed, .now = "2025-03-01 12:00:00"});
    // The opponent eases off for a losing player: this record gets it at its own level.
    state().myTotalRound = 20;
    state().myWinRound = 10;
    driver.order(fmt::format("enter {} {}", static_cast<int>(GameModeMatch), level));
    world().create("scorer").add<Scorer>().tally = &tally;
    driver.order("autoplay");
    if (!state().match_over())
        throw driver::Failure("the frame did not end");
    ++tally.frames;
    tally.wins += state().g_player1Lose;
    if (const auto problems = driver.take_logged_problems(); !problems.empty())
        throw driver::Failure(problems.front());
}

double percent(int part, int whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

void report(const std::array<Tally, level_count>& tallies) {
    fmt::print("| level | frames | turns | pot rate | win rate | seconds a turn | time-outs |\n");
    fmt::print("|---|---|---|---|---|---|---|\n");
    int breaks = 0;
    int blacks = 0;
    for (int level = 0; const Tally& tally : tallies) {
        fmt::print("| {} | {} | {} | {:.0f} % | {:.0f} % | {:.1f} | {} |\n", level++, tally.frames, tally.turns,
                   percent(tally.pots, tally.turns - tally.time_outs), percent(tally.wins, tally.frames),
                   tally.seconds / std::max(tally.turns, 1), tally.time_outs);
        breaks += tally.full_breaks;
        blacks += tally.blacks_on_the_break;
    }
    fmt::print("\n{} of {} full breaks potted the black ({:.1f} %).\n", blacks, breaks, percent(blacks, breaks));
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? engine::parse_number<int>(argv[1]).value_or(0) : default_frames;
    if (argc > 2 || frames <= 0) {
        std::cerr << "usage: baize-opponent [FRAMES]\n";
        return 2;
    }
    std::array<Tally, level_count> tallies;
    int failures = 0;
    for (int seed = 1; seed <= frames; ++seed) {
        const int level = (seed - 1) % level_count;
        try {
            play_frame(static_cast<std::uint64_t>(seed), level, tallies.at(static_cast<std::size_t>(level)));
        } catch (const std::exception& fault) {
            std::cerr << fmt::format("seed {}, level {}: {}\n", seed, level, fault.what());
            ++failures;
        }
    }
    report(tallies);
    return failures == 0 ? 0 : 1;
}
