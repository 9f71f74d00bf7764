// A simple player for the people's side: it takes the easiest pot that it sees, with a slightly unsteady hand and no
// thought for position.
#include "driver/driver.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace driver {

using namespace game;

namespace {

constexpr int default_shot_limit = 300;
/// Long enough for the opponent to clear the table at its slowest.
constexpr double longest_wait_seconds = 900;
constexpr float unsteadiness_degrees = 0.5f;
/// The cosine of the thinnest cut that it tries.
constexpr float least_fullness = 0.25f;
/// The sine of the flattest line on which a middle pocket takes a ball.
constexpr float least_steepness = 0.7f;
constexpr float in_hand_distance = 5 * ball_radius;
constexpr float plain_hit_pull = 0.6f;
/// A pot's pull grows with the cue ball's way and the object ball's run, the run counting more on a thin cut.
constexpr float least_pot_pull = 0.15f, pull_per_unit = 0.025f;

struct Shot {
    Vec3 direction{1, 0, 0};
    float pull = plain_hit_pull;
    float difficulty = physics::any_distance;
};

/// A ball's open way into a pocket.
struct PotLine {
    int number;
    Vec3 way;
    float run;
};

class Player {
public:
    /// Seeded from the game's dice, so that a run repeats.
    explicit Player(Driver& driver)
        : driver_(driver), random_(static_cast<std::uint64_t>(dice().integer(0, 1 << 30))) {}

    Json order(const std::string& command) { return driver_.order(command); }

    /// False when the match ends first.
    bool await_turn() {
        const auto due = [&] { return state().match_over() || (cue().m_bIsMyTurn && order("table")["my_turn"]); };
        driver_.run_until(due, longest_wait_seconds, "a person's turn");
        return !state().match_over();
    }

    void take_turn() {
        const bool breaking = state().m_bIsServeFreeState && state().has_opponent();
        if (state().g_bIsCueBallFree && !breaking)
            place_cue_ball();
        const Shot shot = breaking ? Shot{rack().obj_initBallPos->position() - cue().position(), 1} : choose_shot();
        const float slip = random_.real(-unsteadiness_degrees, unsteadiness_degrees);
        order(fmt::format("shoot {} {}", turn_between(shot.direction, {1, 0, 0}) + slip, shot.pull));
        order("settle");
    }

private:
    static CueBallController& cue() { return *state().m_cueBallController; }
    static PutBallsForStartScript& rack() { return *cue().script_spawn; }

    static std::vector<int> targets() {
        if (state().nGameMode == GameModeChallenge) {
            std::vector<int> wanted = state().list_challengeTargetBallID;
            std::erase_if(wanted, [](int number) { return !rack().ball(number).m_bBallLiving; });
            if (!wanted.empty())
                return wanted;
        }
        const auto balls =
            state().playersHaveHitTypes ? cue().remaining_balls(state().g_nNowShootPlayerID) : cue().open_table_balls();
        return balls.empty() ? std::vector{black_number} : balls;
    }

    /// The ball that another, sent from there, would hit first; 0 for none.
    static int first_ball(Vec3 origin, Vec3 direction, float distance = physics::any_distance) {
        const auto hit = physics::space().cast(origin, ball_radius, direction, distance, cue().forceLayerMask);
        return hit ? object_ball_number(*hit->collider) : 0;
    }

    /// The shortest first.
    static std::vector<PotLine> pot_lines() {
        std::vector<PotLine> lines;
        for (const int number : targets()) {
            const Vec3 ball = rack().position_of(number);
            for (const SceneObject* pocket : cue().m_holeCheckPos.all()) {
                const Vec3 line = flat(pocket->position() - ball);
                const bool middle = std::abs(pocket->position().x) < 1;
                const bool too_flat = middle && std::abs(normalised(line).z) < least_steepness;
                if (!too_flat && first_ball(ball, line, glm::length(line)) == 0)
                    lines.push_back({number, normalised(line), glm::length(line)});
            }
        }
        std::ranges::stable_sort(lines, {}, &PotLine::run);
        return lines;
    }

    void place_cue_ball() {
        for (const PotLine& line : pot_lines()) {
            const Vec3 place = rack().position_of(line.number) - line.way * in_hand_distance;
            if (negligible(flat(on_cloth(place) - place)) && rack().is_clear(place, cue_ball_number) &&
                first_ball(place, line.way) == line.number) {
                order(fmt::format("place {} {} {}", cue_ball_number, place.x, place.z));
                return;
            }
        }
    }

    Shot choose_shot() {
        Shot best = plain_hit();
        for (const PotLine& line : pot_lines()) {
            const Vec3 approach =
                flat(rack().position_of(line.number) - line.way * 2.f * ball_radius - cue().position());
            const float fullness = glm::dot(normalised(approach), line.way);
            if (fullness < least_fullness || first_ball(cue().position(), approach) != line.number)
                continue;
            const float distance = glm::length(approach);
            const float difficulty = (distance + 1) * (line.run + 1) / (fullness * fullness);
            const float pull = least_pot_pull + pull_per_unit * (distance + line.run / (fullness * fullness));
            if (difficulty < best.difficulty)
                best = {approach, std::min(pull, 1.f), difficulty};
        }
        return best;
    }

    /// At a ball in plain sight; when snookered, anywhere.
    Shot plain_hit() {
        for (const int number : targets())
            if (const Vec3 way = flat(rack().position_of(number) - cue().position());
                first_ball(cue().position(), way) == number)
                return {way};
        return {turned({1, 0, 0}, random_.real(0, 360))};
    }

    Driver& driver_;
    engine::Random random_;
};

Json autoplay(Driver& driver, const Arguments& arguments) {
    Player player(driver);
    player.order("table");
    const auto limit = static_cast<int>(arguments.number(0, default_shot_limit));
    int shots = 0;
    for (; shots < limit && player.await_turn(); ++shots)
        player.take_turn();
    Json answer = player.order("table");
    answer["shots"] = shots;
    return answer;
}

[[maybe_unused]] const bool registered = register_commands({{"autoplay", autoplay}});

} // namespace

} // namespace driver
