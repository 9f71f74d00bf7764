// What a pot means in each game mode, and a ball's way from the pocket to the return rail.
#include "engine/core/strings.hpp"
#include "engine/scene/shapes.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/pop_ups.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "game/table/remaining_balls.hpp"
#include "game/table/table_cosmetics.hpp"
#include "game/table/table_screens.hpp"

namespace game {

namespace {

constexpr float hard_pot_speed = 8;
constexpr float medium_pot_speed = 5;
constexpr float long_pot = 5; // world units travelled
constexpr int praised_run = 3;
constexpr float fall_speed = 15;
constexpr double cue_ball_fall = 0.1; // seconds
constexpr double new_rack_delay = 2.5;

constexpr Vec3 rail_entry{5.479f, -15.292f, 1.409f};
constexpr Vec3 push_out{0.6f, 0, 0};
constexpr Vec3 push_down{0, -0.02f, -0.6f};
constexpr int rail_order = -95;    // under the table's edge
constexpr double way_to_rail = 1;  // seconds
constexpr float rail_quiet = 1.5f; // seconds after which a ball need not queue
constexpr float rail_gap = 1.2f;   // seconds
// Each ball further back in the queue waits longer: in seconds for each place, drawn afresh for each ball.
constexpr float least_growth = 0.05f, most_growth = 0.2f, steady_growth = 0.2f;
constexpr double push_out_delay = 0.1, push_down_delay = 0.2; // seconds

// Pocket tags count from 1 and the index from 0: "Hole3" gives 2. A tag with another start, or
// with no number after it, gives nothing.
std::optional<int> pocket_index(std::string_view tag) {
    constexpr std::string_view prefix = "Hole";
    const auto number = tag.starts_with(prefix) ? engine::parse_number<int>(tag.substr(prefix.size())) : std::nullopt;
    return number ? std::optional(*number - 1) : std::nullopt;
}

// Turns the shooter's result into player 1's. If player 2 shoots and loses, both sides of the
// comparison are false, so player 1 wins.
void end_frame(bool shooter_wins) {
    GameManager& match = state();
    match.g_player1Win = shooter_wins == (match.g_nNowShootPlayerID == 1);
    match.g_player1Lose = !match.g_player1Win;
}

/// Balls that drop close together reach the rail one after another, with growing gaps.
float queue_for_rail() {
    GameManager& match = state();
    // g_fShowMessageTime holds the moment at which moveBallToSlide last put a ball on the rail.
    const float since_last = static_cast<float>(world().time()) - match.g_fShowMessageTime;
    match.g_nInholeCount = since_last > rail_quiet ? 0 : match.g_nInholeCount + 1;
    const auto place = static_cast<float>(match.g_nInholeCount);
    // With 0.2 seconds since the last ball and a draw of 0.1, place 1 waits 1 + 0.3 = 1.3 seconds
    // and place 2 waits 1 + 0.8 = 1.8. Close to the 1.5 second limit the sum can fall below zero,
    // which the caller takes as no wait.
    return place == 0
               ? 0
               : rail_gap - since_last + (dice().real(least_growth, most_growth) * place + steady_growth) * place;
}

} // namespace

// The count rises as each ball drops, so a group's last ball potted earlier in the same stroke
// already puts the shooter on the black.
bool FreezeYPosition::shooter_is_on_black() {
    const GameManager& match = state();
    const int potted = match.g_bNowShooterSolids ? match.g_solidInHole : match.g_stripedInHole;
    return match.playersHaveHitTypes && potted >= balls_in_a_group;
}

// Before the groups are settled any ball but the black counts as the shooter's.
bool FreezeYPosition::is_shooters_ball(int number) {
    const GameManager& match = state();
    return number != black_number && (!match.playersHaveHitTypes || is_solid(number) == match.g_bNowShooterSolids);
}

void FreezeYPosition::on_trigger_enter(physics::Collider& trigger) {
    const auto index = pocket_index(trigger.tag());
    // drop clears m_bBallLiving, so a ball that touches a pocket trigger again is not counted
    // twice.
    if (!m_bBallLiving || !index)
        return;
    const SceneObject& pocket = trigger.object();
    // The speed has to be read before drop replaces the velocity.
    const float speed = myRigid->speed();
    play_sound(speed > hard_pot_speed     ? Sound::AudioInHole0
               : speed > medium_pot_speed ? Sound::AudioInHole1
                                          : Sound::AudioInHole2);
    drop(pocket.position());

    GameManager& match = state();
    // A pot counts towards the cushion total as a cushion touch does.
    ++match.cushionCount;
    if (is_cue_ball())
        return CueBallInHole();
    if (match.has_opponent() || match.nGameMode == GameModeLuckyTarget)
        pot_in_contest(pocket, *index);
    else
        pot_alone(pocket);
    BilliardBallInHole();
}

void FreezeYPosition::drop(Vec3 pocket) {
    show_sinking(*myRigid, pocket);
    // The shape stays off until moveBallToSlide or place turns it on again.
    object().need<engine::Sphere>().set_enabled(false);
    m_bBallLiving = false;
    // In play a ball is kept level; it must be let loose to fall. The new velocity draws it
    // towards the pocket's middle and down.
    myRigid->set_freedom(physics::Freedom::Loose);
    myRigid->set_velocity(flat(pocket - myRigid->position()) - Vec3(0, fall_speed, 0));
}

void FreezeYPosition::CueBallInHole() {
    GameManager& match = state();
    match.ShakePhone();
    call_later("deactiveCueBall", cue_ball_fall, [this] { object().set_active(false); });
    // In a challenge that the last pot has already won, a cue ball that follows it in is no foul.
    if (match.nGameMode == GameModeChallenge && match.g_player1Win)
        return;
    match.g_bCueBallInHole = match.g_bHasFault = true;
    // The black may have dropped first and decided the frame. A cue ball lost in the same stroke
    // turns that into a loss for the shooter.
    if (match.has_opponent() && match.match_over())
        end_frame(false);
}

void FreezeYPosition::pot_in_contest(const SceneObject& pocket, int pocket_index) {
    GameManager& match = state();
    UIManager& screen = *UIManager::Instance();
    if (!match.playersHaveHitTypes || match.m_cueBallController->is_remaining(match.g_nNowShootPlayerID, number())) {
        showInHoleSpecial(pocket);
        if (const auto rating = pot_rating())
            screen.ShowHoleRate(pocket_index, *rating);
    }
    // The black leaves here, before the group counts and the run of pots are touched.
    if (number() == black_number)
        return judge_black();

    // begin_break clears this flag for the opponent's break. While it is off, a pot is praised as
    // one on the break and is not noted towards the choice of groups.
    if (match.m_bIsMakeSureBallColor)
        (is_solid(number()) ? match.g_noTypesInHoleSolid : match.g_noTypesInHoleStriped) = true;
    else
        screen.ShowHighRate(PotOnTheBreak);
    // Each pot counts for its group whoever made it, while only the shooter's own balls go on to
    // make the stroke valid and lengthen the run.
    ++(is_solid(number()) ? match.g_solidInHole : match.g_stripedInHole);
    if (!is_shooters_ball(number()))
        return;
    match.g_validInHole = true;
    ++match.g_nConnectingTargetBallCount;
    // The count is raised before the test, so the praise starts with the second ball of a stroke.
    if (++match.g_nOneShootInHoleTargetBallCount > 1)
        screen.ShowHighRate(TwoInOneShot);
}

// The black wins only when the shooter's group is down and no foul has been noted in the stroke so
// far; otherwise potting it loses the frame. A cue ball that drops later is dealt with in
// CueBallInHole.
void FreezeYPosition::judge_black() const {
    const GameManager& match = state();
    const bool earned = shooter_is_on_black() && !match.g_bHasFault;
    if (!shooter_is_on_black())
        log::info("{}", !match.playersHaveHitTypes ? "failed 6" : match.g_bNowShooterSolids ? "failed 4" : "failed 5");
    end_frame(earned);
    if (earned && match.g_nConnectingTargetBallCount >= praised_run)
        UIManager::Instance()->ShowHighRate(FinishingRun);
}

void FreezeYPosition::pot_alone(const SceneObject& pocket) {
    GameManager& match = state();
    // Here the rating only decides whether the effect is shown; the rating itself is not
    // displayed.
    if (pot_rating())
        showInHoleSpecial(pocket);
    const bool cleared = match.m_cueBallController->script_spawn->table_cleared();
    if (match.nGameMode == GameModeChallenge) {
        match.g_validInHole = true;
        mode_signals().stage_ball_potted.emit(number());
        if (cleared)
            end_frame(true);
    } else if (match.nGameMode == GameModeFreePractice) {
        match.list_inholeBallIndex.push_back(number());
        if (cleared)
            call_later("RefreshGameBall", new_rack_delay, RefreshGameBall);
    }
}

void FreezeYPosition::RefreshGameBall() {
    UIManager::Instance()->restartGame();
}

// The order of the tests ranks the pots. A ball not touched by the cue ball is a combination
// however far it ran; one that ran 5 units or more is a long pot even off a cushion; a shorter one
// off a cushion gets no rating.
std::optional<int> FreezeYPosition::pot_rating() const {
    if (!m_bIsCueBallCollision)
        return CombinationPot;
    if (m_fMoveDistance >= long_pot)
        return LongPot;
    return m_bIsCollision ? std::nullopt : std::optional<int>(DirectPot);
}

void FreezeYPosition::showInHoleSpecial(const SceneObject& objParent) const {
    show_table_effect("InHoleSpecial", state().m_nUseInHoleSpecialIndex, objParent.position());
}

void FreezeYPosition::BilliardBallInHole() {
    GameManager& match = state();
    match.g_dicCheckRay.erase(object().tag);
    InHoleBallUIController& remaining = *match.m_cueBallController->m_ballInHoleUIController;
    // The black is not taken off the display of remaining balls, and a hidden display is left
    // alone.
    if (number() != black_number && remaining.object().active())
        remaining.hideInHoleBall(number());
    start(BallInHoleToSlide());
}

Routine FreezeYPosition::BallInHoleToSlide() {
    co_await seconds(way_to_rail);
    // The place in the queue is drawn only after the first second, when this ball is ready for the
    // rail.
    if (const float wait = queue_for_rail(); wait > 0)
        co_await seconds(wait);
    moveBallToSlide();
    co_await seconds(push_out_delay);
    myRigid->add_impulse(push_out);
    co_await seconds(push_down_delay);
    myRigid->add_impulse(push_down);
}

// Stamps the time from which the next ball measures its gap, so it must run at the moment of
// arrival and not when the ball drops.
void FreezeYPosition::moveBallToSlide() {
    state().g_fShowMessageTime = static_cast<float>(world().time());
    // Ends the fall, so that only the two pushes set the ball going on the rail.
    myRigid->sleep();
    object().set_position(rail_entry);
    object().order = rail_order;
    object().need<engine::Sphere>().set_enabled(true);
}

} // namespace game
