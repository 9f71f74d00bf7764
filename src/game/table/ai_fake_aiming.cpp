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

float draw_way() {
    return dice().integer(0, 2) != 0 ? -1 : 1;
}

} // namespace

Routine AIPlayer::FakeAimBallShow() {
    UIManager::Instance()->ShowNowAIActionState(true);
    co_await seconds(0.1);
    std::vector<int> ballsList =
        dice().shuffled(state().g_nPlayer1OwnSolid != 0 ? own_balls() : cue().open_table_balls());
    for (std::size_t i = 0; i < ballsList.size(); ++i) {
        const float fAngleChange = aim_angle(way_to(ballsList[i]));
        pretend(fAngleChange);
        co_await seconds(dice().real(0.5f, 1));
        co_await waver_at(ballsList[i], fAngleChange);
        co_await seconds(0.5);
        if (i + 1 == ballsList.size()) {
            std::ranges::copy(dice().shuffled(own_balls()), std::back_inserter(ballsList));
            i = 0;
        }
    }
}

/// The cue drifts one way for a period at a time, and turns back once in each when it slips off the ball.
Routine AIPlayer::waver_at(int number, float fNowAngel) {
    const float fastest = fOneFrameQuta < fine_step ? fine_step_boost * fOneFrameQuta : fOneFrameQuta;
    float fAimTimeRand = dice().real(1, 3);
    const float fCheckChangeFowradTime = dice().real(0.3f, 0.8f);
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
                fAimTimeRand = std::min(fAimTimeRand, dice().real(0.7f, 1.5f));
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
