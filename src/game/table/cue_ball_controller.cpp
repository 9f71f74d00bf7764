// The start of a table, the cue and the other controls, and the cue ball's way back into play.
#include "game/table/cue_ball_controller.hpp"

#include "engine/templates/attributes.hpp"
#include "game/match/match_controller.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "game/table/remaining_balls.hpp"

namespace game {

REGISTER_BEHAVIOUR(CueBallController);

namespace {

constexpr Vec3 cue_lift{0, 0.2f, 0};
constexpr Vec3 highlight_lift{0, 0.5f, 0};
constexpr Vec3 cue_effect_place{5.55f, 0, 0}; // the middle of the cue's picture
constexpr Vec3 centre_spot{0, ball_height, -0.52f};
constexpr Vec3 head_spot{-2.9f, ball_height, -0.52f};
constexpr float pocket_nudge = 0.064f;
constexpr float rail_x = 5.7f;          // balls beyond it are off the cloth
constexpr double controls_delay = 0.25; // seconds

} // namespace

// Has to run before `on_create`, which reads the radius from the body found here.
void CueBallController::configure(const engine::Attributes& attributes) {
    forceLayerMask = physics::read_layers(attributes, "aim-layers");
    m_fSwitchToScreenRadius = attributes.number("grasp-radius");
    cueBallRigidbody = object().need<physics::Body>();
}

void CueBallController::on_create() {
    m_fCueRadius = cueBallRigidbody->radius();
    state().on_reset(this, [this] { m_bIsCollisionBall = false; });
    auto& pocket_points = UIManager::Instance()->g_listHolePosInScreen;
    // The list belongs to the UI manager and may outlast this table, so old pockets must go before
    // new ones are added. Points are stored relative to the middle of the screen: on one 1920 by
    // 1080, a pocket at (960, 540) becomes (0, 0).
    pocket_points.clear();
    for (const SceneObject* pocket : m_ballHoles.all())
        pocket_points.push_back(UIManager::WorldPointToScreenPoint(pocket->position()) - world().screen() / 2.f);
}

void CueBallController::on_start() {
    GameManager& match = state();
    match.obj_moveBallHand = obj_myFreeAnimation.get();
    match.m_cueBallController = this;
    match.g_player1Win = match.g_player1Lose = false;
    match.m_bCanShootBallInHole = false;
    m_ballInHoleUIController = UIManager::Instance()->obj_PotedBallsGUI->need<InHoleBallUIController>();
    show_shooters_cue();

    // In a room, the challenge and lucky-target modes hand over the turn at once with the cue ball
    // fixed, while other modes show the hand for placing it. Whether the cue is in hand then
    // simply follows the turn.
    if (match.g_bIsInRoom) {
        if (match.nGameMode == GameModeChallenge || match.nGameMode == GameModeLuckyTarget) {
            m_bIsMyTurn = true;
            match.g_bIsCueBallFree = false;
        } else {
            ShowCueBallFreeState();
        }
        match.hasCueInMyHand = m_bIsMyTurn;
        m_bAllBallStoped = true;
    }
    // Resets the aim to +x, so it must precede the cue and line calls below, which use that
    // direction.
    GameInfoInit();
    put_cue_on_ball();
    turn_cue(vec3_shotDirection);
    targetLineRemakeByAI(vec3_shotDirection, false);
}

// For a person the lines are redrawn only when the aim has really changed. For the computer each
// frame at rest draws a prediction in search mode and then lets `ForAIRotateCue` act on it, so the
// drawing has to come first.
void CueBallController::on_frame() {
    if (script_gameController->currentPlayerIndex == 1 || state().nGameMode == GameModeLocalDouble) {
        if (!negligible(vec3_shotDirection - lastShotDirection)) {
            lastShotDirection = vec3_shotDirection;
            drawPredictionLines(false);
        }
    } else if (m_bAllBallStoped) {
        drawPredictionLines(true);
        ForAIRotateCue();
    }
}

void CueBallController::GameInfoInit() {
    // Zero differs from any unit aim, so the next frame of a person's turn is bound to redraw the
    // lines.
    lastShotDirection = Vec3(0);
    vec3_shotDirection = {1, 0, 0};
}

void CueBallController::show_shooters_cue() {
    const GameManager& match = state();
    const bool opponents = match.against_computer() && match.g_nNowShootPlayerID == 2;
    changeCueTextureAndSpecial(opponents ? match.aiCueIndex : match.m_nUseCueIndex.get());
}

void CueBallController::changeCueTextureAndSpecial(int index) {
    const auto& cues = state().listCueAttribute;
    // A negative index turns into a huge unsigned number, so it falls back to the first cue just
    // like one past the end. The list must hold at least one cue, or `at` throws.
    const auto& cue = cues.at(static_cast<std::size_t>(index) < cues.size() ? static_cast<std::size_t>(index) : 0);
    obj_cue->need<ui::Image>().set_sprite("animationCue/SameSizeCue/" + cue.strCueIndex);
    // Comes before the early return, so that a plain cue does not keep the effect of the one
    // before it.
    obj_cue->destroy_children();
    if (!cue.nHaveSpecial)
        return;
    if (SceneObject* effect = instantiate("animationCue/daochu/" + cue.strCueIndex + "/effect_0", obj_cue)) {
        // Dividing by the cue's scale cancels what the child inherits: under a cue of scale 2, an
        // effect of scale 1 gets 0.5 and still shows at 1.
        effect->set_scale(effect->scale() / obj_cue->scale()); // it is made in world units
        effect->set_local_position(cue_effect_place);
        effect->set_active(UIManager::Instance()->m_bIsShowCueSpecial);
    }
}

// The 90 degrees lay the picture flat on the table, and the rest turns it about the vertical. A
// direction of +x gives 180, and +z gives 270.
void CueBallController::turn_cue(Vec3 direction) {
    obj_cue->set_euler({90, 0, 180 + glm::degrees(std::atan2(direction.z, direction.x))});
}

void CueBallController::put_cue_on_ball() {
    // A tween still running would go on moving the cue away from the place set next.
    tween::kill(*obj_cue);
    obj_cue->set_position(position() + cue_lift);
}

void CueBallController::follow_moved_balls() {
    put_cue_on_ball();
    obj_myFreeAnimation->set_position(position());
    drawPredictionLines(false);
    if (!list_objTargetBallShine.empty())
        highlight_targets();
}

// Does nothing while the cue ball is out of play, balls are moving or the outcome is granted, so
// callers may ask for the controls at any time.
void CueBallController::ShowCueBalControllers() {
    if (!script_spawn->ball(cue_ball_number).m_bBallLiving || m_bBallNowMoving || outcome_granted_)
        return;
    // On a person's turn the shown direction catches up with the chosen aim before the cue is
    // turned to it. Otherwise the direction last set for the opponent stays.
    if (m_bIsMyTurn)
        lastShotDirection = vec3_shotDirection;
    put_cue_on_ball();
    turn_cue(lastShotDirection);
    obj_cue.set_active(true);
    obj_predictionLine.set_active(true);
    drawPredictionLines(false);
    UIManager::Instance()->controllerShow(true);
}

// The conditions are checked when the delay ends, not when it starts: within that quarter second
// the player may have lifted a ball or begun to pull the cue back. The name is the key that
// `controls_due` asks about.
void CueBallController::show_controls_soon() {
    call_later("ShowCueBalControllers", controls_delay, [this] {
        if (!held_ball_ && m_fCueMoveDistance <= 0)
            ShowCueBalControllers();
    });
}

void CueBallController::HideCueBallControllers(bool onlyCue) {
    obj_cue.set_active(false);
    if (onlyCue)
        return;
    obj_predictionLine.set_active(false);
    UIManager::Instance()->controllerShow(false);
}

void CueBallController::ShowCueBallFreeState() {
    obj_myFreeAnimation->set_position(position());
    obj_myFreeAnimation.set_active(true);
}

void CueBallController::getNewCueBallPosition(bool center) {
    PutCueBallToNewPos(script_spawn->clear_place(center ? centre_spot : head_spot, cue_ball_number));
}

void CueBallController::PutCueBallToNewPos(Vec3 spot) {
    log::info("cueballinhole test: get new pos is {}", spot);
    // The ball is placed first because the cue and lines are laid out from its position, and they
    // stay hidden unless it is back in play.
    script_spawn->ball(cue_ball_number).place(spot);
    ShowCueBalControllers();
}

// Of pockets equally near, the first in the list wins. An empty list would give 0, which callers
// use as an index, so the table needs its pockets set.
int CueBallController::nearest_pocket(Vec3 point) const {
    const std::vector<SceneObject*> pockets = m_ballHoles.all();
    const auto distance = [&](const SceneObject* pocket) { return glm::distance(pocket->position(), point); };
    return static_cast<int>(std::ranges::min_element(pockets, {}, distance) - pockets.begin());
}

int CueBallController::checkNeedToHole() {
    const int pocket = nearest_pocket(position());
    const Vec3 way = flat(m_ballHoles[pocket]->position() - position());
    // Measured level, from centre to centre: with a radius of 0.2, a pocket counts when it is less
    // than 0.4 away. The push has the same strength at every distance, since the way is
    // normalised.
    if (glm::length(way) >= 2 * m_fCueRadius)
        return -1;
    log::info("ball is too close to hole{}", pocket);
    cueBallRigidbody->add_impulse(normalised(way) * pocket_nudge);
    return pocket;
}

void CueBallController::ShowAllBallToHoleDistance() const {
    for (int number = 1; number < ball_count; ++number) {
        const Vec3 ball = script_spawn->position_of(number);
        const int pocket = nearest_pocket(ball);
        if (ball.x <= rail_x)
            log::info("Ball {} to hole {} distance is {}", number, pocket,
                      glm::distance(ball, m_ballHoles[pocket]->position()));
    }
}

void CueBallController::highlight_targets() {
    remove_highlights();
    const GameManager& match = state();
    // Until both players have their kinds there is nothing to mark, but the old highlights are
    // already gone by then.
    if (!match.playersHaveHitTypes)
        return;
    std::vector<int> targets = open_table_balls();
    // Takes out the other side's kind: stripes when the shooter has solids, solids otherwise. If
    // nothing of the shooter's own is left, the black becomes the target.
    std::erase_if(targets, match.g_bNowShooterSolids ? is_stripe : is_solid);
    if (targets.empty())
        targets.push_back(black_number);
    for (const int number : targets) {
        const Ref<SceneObject> highlight = instantiate("GameAnimations/daochu/targetBall");
        highlight->set_position(script_spawn->position_of(number) + highlight_lift);
        list_objTargetBallShine.push_back(highlight);
    }
}

// The list is emptied before the objects are destroyed, so it never holds highlights on their way
// out. Entries whose object is already gone are skipped.
void CueBallController::remove_highlights() {
    for (SceneObject* highlight : std::exchange(list_objTargetBallShine, {}))
        if (highlight)
            highlight->destroy();
}

void CueBallController::stop_aiming() {
    state().g_bNeedStopTimeCount = true;
    remove_highlights();
    obj_myFreeAnimation.set_active(false);
    HideCueBallControllers(false);
}

void CueBallController::SetChallengeModeShowTargetBall() {
    remove_highlights();
}

} // namespace game
