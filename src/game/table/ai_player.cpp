// The opponent's turn, from its start to the stroke.
#include "game/table/ai_player.hpp"

#include "game/match/ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/aim_angles.hpp"
#include "game/table/power_slider.hpp"
#include "game/table/put_balls_for_start_script.hpp"

namespace game {

// Registers the opponent's behaviour, whose turn passes from AIRotateForShoot through a chain of
// routines and delayed calls to stroke.
REGISTER_BEHAVIOUR(AIPlayer);

namespace {

/// In degrees. A finer sweep finds more pots, and takes longer.
struct Sweep {
    float half_width;
    float step;
};
// The row is the level plus the drawn form. The first row tries 27 angles at one a frame, from -13
// to 13 degrees; the last needs about 300 for its 30 degrees.
constexpr Table<Sweep, 11> sweeps{{{{13, 1},
                                    {14, 0.9f},
                                    {14.5f, 0.8f},
                                    {15, 0.7f},
                                    {15, 0.6f},
                                    {15, 0.5f},
                                    {15, 0.4f},
                                    {15, 0.3f},
                                    {15, 0.2f},
                                    {15, 0.15f},
                                    {15, 0.1f}}}};

constexpr int practised_break_level = 5;
constexpr double break_pause_seconds = 2;
constexpr double stroke_pause_seconds = 1;

// The values of `m_nAiOpenBall`.
constexpr int break_due = 1;
constexpr int break_begun = 2;

/// Opponents of one level differ a little from match to match.
int draw_form(int level) {
    // Levels of 3 and under can draw -1 and so search worse than their own row; from level 4 up
    // the draw takes nothing away.
    if (level <= 3)
        return dice().integer(-1, 4);
    return level <= 5 ? dice().integer(0, 4) : dice().integer(1, 5);
}

} // namespace

// The form is drawn once here, so one sweep width and step serve until the behaviour starts again.
void AIPlayer::on_start() {
    state().m_bNowAIPlay = true;
    const int level = state().g_nAILevel;
    // The clamp keeps the row inside the table: level 0 with a draw of -1 gets row 0, and level 9
    // with a draw of 3 gets row 10 instead of 12.
    const Sweep& sweep = sweeps[std::clamp(level + draw_form(level), 0, sweeps.size() - 1)];
    qutationMax = sweep.half_width;
    fOneFrameQuta = sweep.step;
    cue().on_turn_over(this, &AIPlayer::abandon_turn);
}

// Stopping the routines is not enough: a stroke or a break step may already be waiting in
// call_later, and would still be played after the turn has ended.
void AIPlayer::abandon_turn() {
    AIStopCoroutine();
    cancel_calls();
}

void AIPlayer::AIRotateForShoot() {
    if (!state().m_bNowAIPlay || state().match_over())
        return;
    // The flag admits one start. Clearing it makes further calls do nothing until it is set again
    // for another turn.
    state().m_bNowAIPlay = false;
    if (state().m_nAiOpenBall == break_due)
        return begin_break();

    // With ball in hand the placing of the cue ball also settles the target. A negative number
    // means that there is none, and the candidates are listed as usual.
    const int nShootID = state().g_bIsCueBallFree ? cue().CheckSuitCueBallPosition() : -1;
    cue().InitHitPosition();
    // The pretence runs beside the real search until stop_pretending or AIStopCoroutine ends it.
    cor_fakeAimAction = start(FakeAimBallShow());
    log::info("AIRotateForShoot: ai will find ball to shoot");
    if (nShootID < 0) {
        list_candidates();
    } else {
        log::info("AIRotateForShoot: ai will shoot free ball, nShootID is {}", nShootID);
        list_canShootKickBall = {nShootID};
    }
    AICheckShootBallID();
}

// The break skips the search. Two pauses of 2 seconds follow one another, so the stroke comes
// about 4 seconds after this call.
void AIPlayer::begin_break() {
    log::info("AIRotateForShoot:m_nAiOpenBall is {}", state().m_nAiOpenBall);
    state().m_bIsMakeSureBallColor = false;
    state().m_nAiOpenBall = break_begun;
    call_later("AIFirstShoot", break_pause_seconds, &AIPlayer::AIFirstShoot);
    cue().targetLineRemakeByAI({1, 0, 0}, true);
}

void AIPlayer::AIFirstShoot() {
    // Lower levels break with the power already in nGetShootPower, which starts at 200; the others
    // work one out.
    if (state().g_nAILevel < practised_break_level) {
        cue().drawPredictionLines(false);
    } else {
        nGetShootPower = cue().AIOpenBall();
        log::info("nGetShootPower:{}", nGetShootPower);
    }
    log::info("2 nGetShootPower:{}", nGetShootPower);
    call_later("AIShootForOpenBall", break_pause_seconds, &AIPlayer::AIShootForOpenBall);
}

void AIPlayer::AIShootForOpenBall() {
    stroke(nGetShootPower);
}

// Until the groups are settled, the balls of both lists may be aimed at; afterwards only the
// opponent's own.
void AIPlayer::list_candidates() {
    std::vector<int> balls = state().playersHaveHitTypes ? std::vector<int>() : cue().remaining_balls(1);
    balls.insert(balls.end(), own_balls().begin(), own_balls().end());
    list_canShootKickBall.clear();
    SearchBallShootToHole(balls);
    // With no ball in plain sight, all of them become candidates, so that there is still a target
    // to try a kick at.
    if (list_canShootKickBall.empty())
        list_canShootKickBall = balls;
}

// Appends to the candidates without clearing them, so the caller must do that first. While
// g_nPlayer1OwnSolid is 0 the list passed in is ignored in favour of the open table's balls.
int AIPlayer::SearchBallShootToHole(const std::vector<int>& ballsList) {
    int nearest = -1;
    float least_distance = physics::any_distance;
    for (const int number : state().g_nPlayer1OwnSolid == 0 ? cue().open_table_balls() : ballsList) {
        if (!cue().can_reach(number))
            continue;
        list_canShootKickBall.push_back(number);
        const Vec3 ball = cue().script_spawn->position_of(number);
        const float distance = glm::distance(ball, cue().m_ballHoles[cue().nearest_pocket(ball)]->position());
        if (distance < least_distance) {
            least_distance = distance;
            nearest = number;
        }
    }
    return nearest;
}

// Takes the first candidate, which must exist, as at(0) throws on an empty list.
// RotateCarefulShoot comes back here while no pot is found and candidates remain; with three of
// them, only the third can end in a shot without a pot.
void AIPlayer::AICheckShootBallID() {
    m_nBallID = list_canShootKickBall.at(0);
    list_canShootKickBall.erase(list_canShootKickBall.begin());
    log::info("AI获取目标球：{}", m_nBallID);
    // This is the way to the ball alone; aim_at_pot replaces it with a length that includes the
    // run to the pocket.
    cue().m_fCueDistanceToBall = glm::length(way_to(m_nBallID));
    cor_aiAimAction = start(RotateCarefulShoot(aim_angle(way_to(m_nBallID))));
}

void AIPlayer::order_shot() {
    call_later("AIShoot", stroke_pause_seconds, &AIPlayer::AIShoot);
}

void AIPlayer::AIShoot() {
    // The turn may have passed to the player during the pause before the stroke.
    if (cue().m_bIsMyTurn)
        return;
    // Both routines must end before the stroke, or the pretended aim could turn the cue again.
    AIStopCoroutine();
    state().g_bNeedStopTimeCount = true;
    // RotateCarefulShoot chooses between a pot and a plain hit by this flag, so a find from this
    // turn must not linger.
    state().m_bCanShootBallInHole = false;
    stroke(0);
}

void AIPlayer::stroke(int power) {
    // The pretended aiming may have left the cue and the ghost marker anywhere.
    cue().turn_cue(cue().lastShotDirection);
    cue().drawPredictionLines(false);
    UIManager::Instance()->spr_myNewSlider->AIKickPower(power, m_nBallID);
}

void AIPlayer::AIStopCoroutine() {
    UIManager::Instance()->ShowNowAISearchState(false);
    UIManager::Instance()->ShowNowAIActionState(false);
    cor_aiAimAction.stop();
    cor_fakeAimAction.stop();
}

// Each Euler angle is blended on its own, without seeking the shorter way round: from 350 to 10
// degrees it turns back through 340.
void AIPlayer::AIRotateToShoorAngle(float fAngle) {
    const Vec3 from = object().euler();
    const Vec3 to{90, 0, fAngle};
    tween::value(object(), 0, 1, 1, [this, from, to](float progress) {
        object().set_euler(glm::mix(from, to, progress));
    }).ease(Ease::CubicIn);
}

// Not normalised: callers use its length as the distance from the cue ball and its direction for
// the aim.
Vec3 AIPlayer::way_to(int number) const {
    return cue().script_spawn->position_of(number) - cue().position();
}

} // namespace game
