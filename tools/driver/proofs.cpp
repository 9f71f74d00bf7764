/*
 * Each proof owns a Trial, whose driver runs the game, and works in turns: it forecasts strokes on
 * a copy of the table, then plays the chosen one through driver commands. Success is read from the
 * game's own state and not from the forecast, so a wrong forecast can cost an attempt but cannot
 * make a proof. Stages choose afresh before each stroke, while lucky layouts work down one ranked
 * list. The Trial has to exist before state() is used.
 */
#include "driver/proofs.hpp"

#include "engine/core/strings.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/table_screens.hpp"

namespace driver {

using namespace game;

namespace {

constexpr int most_misses = 2;
constexpr int most_attempts = 20;
constexpr int top_tier = 3;

constexpr int aims_to_a_ball = 61;
/// A stroke that pots on this many neighbouring aims is safe enough to look no further.
constexpr int safe_run = 3;
constexpr float softest_pot = 0.2f, hardest_pot = 0.7f;
constexpr int pulls_to_try = 3;

constexpr int lucky_aims = 201;
constexpr int lucky_pulls = 50;

/// A new player's game.
class Trial {
public:
    // The fixed seed and clock give every trial the same start.
    Trial() : driver_({.seed = 1, .now = "2025-03-01 12:00:00"}) {}

    void enter(GameMode mode, int level = 0) {
        // A problem logged by the time the table is entered fails the trial even if the command
        // itself went through, and the first one becomes the message.
        driver_.order(fmt::format("enter {} {}", static_cast<int>(mode), level));
        if (const auto problems = driver_.take_logged_problems(); !problems.empty())
            throw Failure(problems.front());
    }

    void play(Stroke stroke) {
        // The next forecast copies the table as it lies, so the balls must have settled before
        // this returns.
        driver_.order(fmt::format("shoot {} {}", stroke.degrees, stroke.pull));
        driver_.order("settle");
    }

private:
    Driver driver_;
};

/// Counts the shots that the table charges for, from inside its scene.
class MissCounter : public Behaviour {
public:
    int misses = 0;

private:
    void on_create() override {
        mode_signals().stage_shot_used(this, [this] { ++misses; });
    }
};

/// The middle of a run of neighbouring aims that all pot.
struct Pot {
    Stroke stroke;
    int run = 0;
};

// Aims at one ball with one pull and looks for the widest run of neighbouring pots, because the
// middle of a wide run forgives the most error in the forecast. With no pot the run stays 0 and
// the stroke is not to be used.
Pot safest_pot(const Forecast& table, Vec2 ball, float pull) {
    const std::vector<float> aims = table.aims_at(ball, aims_to_a_ball);
    Pot best;
    int run = 0;
    for (int index = 0; index < std::ssize(aims); ++index) {
        const Forecast::Outcome outcome = table.play({aims[index], pull});
        // A scratch breaks the run just as a miss does.
        run = outcome.pots > 0 && !outcome.scratch ? run + 1 : 0;
        // A run of 5 that ends at index 10 covers 6 to 10, and 10 - 5 / 2 gives 8, its middle. Of
        // equal runs the first is kept.
        if (run > best.run)
            best = {{aims[index - run / 2], pull}, run};
    }
    return best;
}

/// The dice choose the pulls, so that another attempt takes another course. With no pot in sight it scatters the balls.
Stroke choose_stroke(engine::Random& random) {
    const Forecast table;
    // The fallback goes straight at the first object ball with full pull. Its run of 0 lets any
    // pot replace it. At least one object ball must be in play.
    Pot best{{table.aims_at(table.balls().front(), 1).front(), 1}};
    // A run of 3 ends the search early, since every ball costs 61 forecasts for each pull: 15
    // balls and 3 pulls would take 2745.
    for (int tried = 0; tried < pulls_to_try; ++tried) {
        const float pull = random.real(softest_pot, hardest_pot);
        for (const Vec2 ball : table.balls()) {
            if (const Pot pot = safest_pot(table, ball, pull); pot.run > best.run)
                best = pot;
            if (best.run >= safe_run)
                return best.stroke;
        }
    }
    return best.stroke;
}

/// The strokes that are forecast to leave the ball nearest to the target, the nearest first.
std::vector<Stroke> lucky_strokes() {
    const Forecast table;
    const Vec3 centre = state().list_luckyShootTargetCenter;
    // A multimap sorts by distance and keeps strokes that tie.
    std::multimap<float, Stroke> by_distance;
    for (const float aim : table.aims_at(table.balls().front(), lucky_aims)) {
        for (int notch = 1; notch <= lucky_pulls; ++notch) {
            // Pulls go from 0.02 to 1 in steps of 0.02, which with 201 aims makes 10050 forecasts.
            const Stroke stroke{aim, static_cast<float>(notch) / lucky_pulls};
            // A potted ball is no longer in the list, so this test also guards the call to
            // front().
            if (const Forecast::Outcome outcome = table.play(stroke); outcome.pots == 0)
                by_distance.emplace(glm::distance(outcome.balls.front(), Vec2(centre.x, centre.z)), stroke);
        }
    }
    std::vector<Stroke> strokes;
    for (auto next = by_distance.begin(); next != by_distance.end() && std::ssize(strokes) < most_attempts; ++next)
        strokes.push_back(next->second);
    return strokes;
}

/// When a line cannot be read the table keeps some other layout, and a win on that would prove nothing.
bool table_shows(std::string_view line) {
    const GameManager& match = state();
    // A field that cannot be read becomes an empty optional, which equals no shown number. The
    // line must hold exactly six fields, x and z for the cue ball, the ball and the centre, and
    // each must match exactly.
    std::vector<std::optional<float>> written, shown;
    for (const std::string& field : engine::split(line, ','))
        written.push_back(engine::parse_number<float>(engine::trimmed(field)));
    for (const Vec3 place :
         {match.list_luckyShootTargetCue, match.list_luckyShootTargetBall, match.list_luckyShootTargetCenter})
        shown.insert(shown.end(), {place.x, place.z});
    return shown == written;
}

// Also used to reset the table between strokes. The reward count goes back to 0 each time, so that
// the tier read afterwards belongs to the latest stroke alone.
void set_up_lucky_layout(Trial& trial, int layout) {
    GameManager& match = state();
    match.getLuckyTargetIndex = layout;
    match.g_nTodayLuckyShootCount = 1;
    match.g_nTodayLuckyShootGetReawrdCount = 0;
    match.g_bIsUseDiamondReplay = true; // no welcome
    trial.enter(GameModeLuckyTarget);
    // The list is read after the table has been entered, and at() throws for a layout outside it.
    if (!table_shows(match.list_strLoadLuckyTargetByRead.at(static_cast<std::size_t>(layout))))
        throw Failure("the table does not show that layout");
}

} // namespace

// Both modes are entered before either list is measured.
LayoutCounts count_layouts() {
    Trial trial;
    trial.enter(GameModeChallenge);
    trial.enter(GameModeLuckyTarget);
    return {static_cast<int>(state().list_strLoadByRead.size()),
            static_cast<int>(state().list_strLoadLuckyTargetByRead.size())};
}

Proof prove_stage(int stage) {
    Trial trial;
    // Seeded by the stage, so a proof repeats. It lives outside the loop, so each attempt draws
    // new pulls instead of the same losing ones.
    engine::Random random(static_cast<std::uint64_t>(stage));
    state().g_bNoLongerShowVideoLine = true;
    for (int attempt = 1; attempt <= most_attempts; ++attempt) {
        trial.enter(GameModeChallenge, stage);
        // Created after the table is entered, so every attempt starts with a counter at 0.
        const MissCounter& counter = world().create("miss_counter").add<MissCounter>();
        std::vector<Stroke> strokes;
        // Two misses are still allowed, and the third ends the attempt.
        while (!state().match_over() && counter.misses <= most_misses)
            trial.play(strokes.emplace_back(choose_stroke(random)));
        if (state().g_player1Win)
            return {strokes, counter.misses, attempt};
    }
    throw Failure("no attempt cleared it");
}

Proof prove_lucky_layout(int layout) {
    Trial trial;
    set_up_lucky_layout(trial, layout);
    // The strokes are ranked once, on the first set-up. They stay valid because the same layout is
    // set up again after each failure.
    for (int attempt = 1; const Stroke stroke : lucky_strokes()) {
        trial.play(stroke);
        if (state().g_nTodayLuckyShootGetReawrdCount == top_tier)
            return {{stroke}, 0, attempt};
        set_up_lucky_layout(trial, layout);
        ++attempt;
    }
    throw Failure("no stroke reached the top tier");
}

} // namespace driver
