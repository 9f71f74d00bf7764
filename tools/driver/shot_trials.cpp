#include "driver/shot_trials.hpp"

#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace driver {

using namespace game;

namespace {

constexpr float strength = 235;
constexpr int shots_to_a_rack = 3;
constexpr double patience = 60;     // seconds
constexpr double rounding = 1e-4;   // world units, or a fraction of the energy
constexpr float pocket_depth = 0.5; // how far beyond the cloth a ball can be before it drops

/// On every ball: notes the contacts that it is told of.
class Witness : public Behaviour, public physics::ContactHandler {
public:
    int open_contacts = 0;
    std::optional<int> first_contact; ///< a ball's number, or 0 for a cushion or a pocket

    void on_contact_enter(physics::Collider& other) override {
        ++open_contacts;
        first_contact = first_contact.value_or(object_ball_number(other));
    }
    void on_contact_exit(physics::Collider&) override { --open_contacts; }
    void on_trigger_enter(physics::Collider&) override { first_contact = first_contact.value_or(0); }
};

struct Faults {
    bool escape = false, overlap = false, gain = false;
};

/// Looks at the table after a frame. The energy is that of the frame before, and is brought up to date.
void inspect(double& energy, Faults& faults) {
    const physics::Solver table = physics::space().snapshot();
    double energy_now = 0;
    for (const physics::Ball& ball : table.balls) {
        energy_now += ball.present ? ball.energy() : 0;
        if (!ball.present || !ball.solid)
            continue;
        faults.escape |= !cloth_limits.grown(Vec2(pocket_depth)).contains(ball.position);
        for (const physics::Ball& other : table.balls)
            faults.overlap |= &other < &ball && other.present && other.solid &&
                              glm::distance(ball.position, other.position) < 2 * ball.radius - rounding;
    }
    faults.gain |= energy_now > std::exchange(energy, energy_now) * (1 + rounding);
}

void arm_stroke(CueBallController& cue, engine::Random& random, bool spun) {
    const PutBallsForStartScript& rack = *cue.script_spawn;
    const Vec2 place = cloth_limits.point({random.real(0, 1), random.real(0, 1)});
    rack.ball(cue_ball_number).place(rack.clear_place({place.x, ball_height, place.y}, cue_ball_number));
    cue.vec3_shotDirection = turned({1, 0, 0}, random.real(0, 360));
    cue.targetLineRemakeByAI(cue.vec3_shotDirection, false);

    GameManager& match = state();
    match.m_vec3SidePlus = spun ? Vec3(engine::heading(random.real(0, 360)), 0) : Vec3(0);
    match.m_fSidePlusPercent = spun ? 1 : 0;
    match.m_fLowShotPercent = match.m_vec3SidePlus.y;
    match.m_fPowerPercent = 1;
    match.g_bNeedMinusSpeed = true;
    cue.m_fCueMoveDistance = strength;
    cue.m_bCanShoot = true;
}

void try_shot(Driver& driver, engine::Random& random, TrialFigures& figures) {
    CueBallController& cue = *state().m_cueBallController;
    arm_stroke(cue, random, figures.shots++ % 2 == 1);
    const int predicted = cue.m_nPlayerAimBallID;
    std::optional<int>& first_contact = cue.object().need<Witness>().first_contact;
    first_contact.reset();

    Faults faults;
    double energy = std::numeric_limits<double>::infinity();
    driver.frame();
    bool push_due = true;
    const auto judged = [&] {
        // The draw or stop is a push that the rules give the cue ball, once, and no part of the physics.
        if (std::exchange(push_due, state().g_bNeedMinusSpeed) != state().g_bNeedMinusSpeed)
            energy = std::numeric_limits<double>::infinity();
        inspect(energy, faults);
        return !cue.m_bShootSendMsg;
    };
    driver.run_until(judged, patience, "the balls to stop");

    // A ghost ball on the lip of a pocket is a scratch, so only a wrong ball or none at all counts.
    const bool scratched_at_once = first_contact == 0 && state().g_bCueBallInHole;
    figures.missed_contacts += faults.overlap || (first_contact != predicted && !scratched_at_once);
    figures.escapes += faults.escape;
    figures.energy_gains += faults.gain;
    figures.longest_seconds = std::max(figures.longest_seconds, cue.shot_seconds);
    for (const SceneObject* ball : state().list_objBalls)
        figures.lost_exits += std::exchange(ball->need<Witness>().open_contacts, 0);
}

} // namespace

TrialFigures try_hard_shots(Driver& driver, int count) {
    engine::Random random;
    TrialFigures figures;
    while (figures.shots < count) {
        if (figures.shots % shots_to_a_rack == 0) {
            driver.run(fmt::format("enter {}", static_cast<int>(GameModeFreePractice)));
            for (SceneObject* ball : state().list_objBalls)
                ball->add<Witness>();
        }
        try_shot(driver, random, figures);
    }
    return figures;
}

} // namespace driver
