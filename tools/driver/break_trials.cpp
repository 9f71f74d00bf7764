/*
 * Plays breaks through the same text commands that a person at the driver would give, and adds up
 * what became of the balls. For each break `play_break` enters the table anew, puts a witness on
 * each ball, places the cue ball, shoots, lets the table settle and only then reads the witnesses.
 * The commands go through `order`, so one that fails throws and ends the whole trial.
 */
#include "driver/break_trials.hpp"

#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace driver {

using namespace game;

namespace {

constexpr float full_pull = 1;
constexpr Vec2 opening_place{-2.9f, -0.52f};

// The `Breaks` benchmark picks a setup by its position here, so a new order changes what its
// arguments mean.
constexpr std::array setups{
    BreakSetup{"opening place, straight", opening_place, 0},
    BreakSetup{"opening place, 0.5 degrees off", opening_place, 0.5f},
    BreakSetup{"opening place, 2 degrees off", opening_place, 2},
    BreakSetup{"far back, straight", {-4.6f, -0.52f}, 0},
    BreakSetup{"towards the near cushion, straight", {-3.4f, 1.4f}, 0},
    BreakSetup{"towards the far cushion, straight", {-3.9f, -2.5f}, 0},
};

/// On every ball: whether the break sent it to a cushion or a pocket.
class BreakWitness : public Behaviour, public physics::ContactHandler {
public:
    bool cushioned = false;
    bool potted = false;

    // Or-ing keeps the flag once it is set, so a ball that meets three cushions still counts as
    // one.
    void on_contact_enter(physics::Collider& other) override { cushioned |= is_cushion(other); }
    void on_trigger_enter(physics::Collider& trigger) override { potted |= trigger.tag().starts_with("Hole"); }
};

/// The way from the cue ball to the middle of the apex spot, in the driver's degrees.
float degrees_to_apex(Vec2 from) {
    // The `y` of a place holds the table's z. An apex level with the cue ball in z and at a
    // greater x gives 0 degrees; one as far off in z as in x gives 45.
    const Vec3 apex = state().m_cueBallController->script_spawn->obj_initBallPos->position();
    return glm::degrees(std::atan2(apex.z - from.y, apex.x - from.x));
}

void play_break(Driver& driver, const BreakSetup& setup, BreakFigures& figures) {
    driver.order(fmt::format("enter {}", static_cast<int>(GameModeFreePractice)));
    // In the order of `list_objBalls`. The lookups by ball number below rely on that order being
    // the balls' numbers, with the cue ball first.
    std::vector<BreakWitness*> witnesses;
    for (SceneObject* ball : state().list_objBalls)
        witnesses.push_back(&ball->add<BreakWitness>());
    driver.order(fmt::format("place 0 {} {}", setup.place.x, setup.place.y));
    driver.order(fmt::format("shoot {} {}", degrees_to_apex(setup.place) + setup.aim_off, full_pull));
    driver.order("settle");

    const auto object_balls = std::span(witnesses).subspan(1);
    const int potted = static_cast<int>(std::ranges::count_if(object_balls, &BreakWitness::potted));
    const bool black = witnesses[black_number]->potted, cue = witnesses[cue_ball_number]->potted;
    ++figures.breaks;
    // The flags add 0 or 1. A break that pots the 8 and two others adds 3 to `balls_potted`, 1
    // each to `black_potted` and `object_potted`, and nothing to `clean_pots`.
    figures.black_potted += black;
    figures.object_potted += potted > 0;
    figures.clean_pots += potted > 0 && !black && !cue;
    figures.cue_potted += cue;
    figures.balls_potted += potted;
    figures.balls_cushioned += static_cast<int>(std::ranges::count_if(object_balls, &BreakWitness::cushioned));
    figures.seconds += state().m_cueBallController->shot_seconds;
}

} // namespace

std::span<const BreakSetup> break_setups() {
    return setups;
}

// `play_break` raises `breaks` by one each time, which ends the loop. A count of 0 plays nothing
// and gives empty figures.
BreakFigures try_breaks(Driver& driver, const BreakSetup& setup, int count) {
    BreakFigures figures;
    while (figures.breaks < count)
        play_break(driver, setup, figures);
    return figures;
}

} // namespace driver
