// What the player sees while the opponent searches: a cue that wavers from ball to ball, as a person's would.
#include "game/match/ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/ai_player.hpp"
#include "game/table/aim_angles.hpp"

namespace game {

namespace {

// Degrees a frame.
constexpr float slowest_waver = 0.05f;
/// An opponent that searches in finer steps than this wavers faster than it searches.
constexpr float fine_step = 0.4f;
constexpr float fine_step_boost = 2.5f;

// In seconds.
constexpr double first_look_delay = 0.1;
constexpr float least_look = 0.5f, longest_look = 1;
constexpr double pause_between_balls = 0.5;
constexpr float least_waver = 1, longest_waver = 3;
/// A period in which the cue drifts one way.
constexpr float least_drift = 0.3f, longest_drift = 0.8f;
/// How long it goes on wavering once it has seen another ball first.
constexpr float least_waver_after_other = 0.7f, longest_waver_after_other = 1.5f;

float draw_way() {
    return dice().integer(0, 2) != 0 ? -1 : 1;
}

} // namespace

Routine AIPlayer::FakeAimBallShow() {
    UIManager::Instance()->ShowNowAIActionState(true);
    co_await seconds(first_look_delay);
    std::vector<int> ballsList =
        dice().shuffled(state().g_nPlayer1OwnSolid != 0 ? own_balls() : cue().open_table_balls());
    for (std::size_t i = 0; i < ballsList.size(); ++i) {
        const float fAngleChange = aim_angle(way_to(ballsList[i]));
        pretend(fAngleChange);
        co_await seconds(dice().real(least_look, longest_look));
        co_await waver_at(ballsList[i], fAngleChange);
        co_await seconds(pause_between_balls);
        if (i + 1 == ballsList.size()) {
            std::ranges::copy(dice().shuffled(own_balls()), std::back_inserter(ballsList));
            i = 0;
        }
    }
}

/// The cue drifts one way for a period at a time, and turns back once in each when it slips off the ball.
Routine AIPlayer::waver_at(int number, float fNowAngel) {
    const float fastest = fOneFrameQuta < fine_step ? fine_step_boost * fOneFrameQuta : fOneFrameQuta;
    float fAimTimeRand = dice().real(least_waver, longest_waver);
    const float fCheckChangeFowradTime = dice().real(least_drift, longest_drift);
    float nCheckCount = 0;
    float fOneMove = 0;
    bool bNeedRandFoward = true;
    bool touched = false;
    for (float fPassTime = 0; fPassTime < fAimTimeRand;) {
        fPassTime += world().delta();
        if (fPassTime / fCheckChangeFowradTime > nCheckCount) {
            ++nCheckCount;
            bNeedRandFoward = true;
            const float nRandFoward = draw_way();
            fOneMove = nRandFoward * dice().real(slowest_waver, fastest);
        }
        fNowAngel += fOneMove;
        pretend(fNowAngel);

        if (const auto hit = cue().cast_cue_ball(aim_direction(fNowAngel))) {
            const int seen = object_ball_number(*hit->collider);
            if (seen == number)
                touched = true;
            else if (seen != 0 && !touched)
                fAimTimeRand = std::min(fAimTimeRand, dice().real(least_waver_after_other, longest_waver_after_other));
            else if (std::exchange(bNeedRandFoward, false))
                fOneMove = -fOneMove;
        }
        co_await next_frame();
    }
}

void AIPlayer::pretend(float angle) {
    cue().turn_cue(aim_direction(angle));
    cue().drawFakeAIPredictionLines(aim_direction(angle));
}

} // namespace game
