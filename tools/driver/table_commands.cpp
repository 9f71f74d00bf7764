// The commands that set up a table, look at it and play a shot on it.
#include "driver/driver.hpp"
#include "driver/targets.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/power_slider.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "game/table/spin_disc.hpp"

namespace driver {

using namespace game;

namespace {

constexpr const char* play_scene = "myGamePlayScene";
constexpr double loading_patience = 60; // seconds
constexpr double turn_patience = 120;
constexpr double stroke_patience = 2;
constexpr double layouts_wait = 0.1;
constexpr int rank_fee = 5000;

// The commands reach the table through this check, so one given before a table exists ends in a
// message rather than a null dereference.
CueBallController& controller() {
    if (!state().m_cueBallController)
        throw Failure("there is no table: see `enter`");
    return *state().m_cueBallController;
}

// The number is read as a double and tested before the cast, since converting an out-of-range
// double to int is undefined. 2.5 fails against its floor 2, and NaN, which slips through both
// range tests, differs from its own floor too.
int whole(const Arguments& arguments, std::size_t index, int least, int most) {
    const double value = arguments.number(index);
    if (value < least || value > most || value != std::floor(value))
        throw Failure(fmt::format("'{}' is not a whole number from {} to {}", arguments.word(index), least, most));
    return static_cast<int>(value);
}

/// What the lobby's panel for that mode would choose.
void choose_room(GameMode mode, const Arguments& arguments) {
    GameManager& match = state();
    // The second word is optional: with `enter 0 2` the level is 2, while a bare `enter 0` takes
    // `otherwise`.
    const auto level = [&](int most, int otherwise) {
        return arguments.size() > 1 ? whole(arguments, 1, 0, most) : otherwise;
    };
    // Last index of the fee table that the mode reads, so that `whole` turns away a level which
    // the indexing below could not reach: with five fees, 0 to 4 pass.
    const int hardest_opponent =
        (mode == GameModeAiLevel ? match.g_nEnterAILevelRoomNeed.size() : match.g_nEnterMatchLevelRoomNeed.size()) - 1;
    // Written whatever the mode, so the fee of an earlier room does not linger in a mode that
    // charges none.
    match.m_nEnterCostGold = mode == GameModeRank ? rank_fee : 0;
    match.g_nAILevel = match.against_computer() ? level(hardest_opponent, 0) : 0;
    if (mode == GameModeAiLevel)
        match.m_nEnterCostGold = match.g_nEnterAILevelRoomNeed[match.g_nAILevel];
    else if (mode == GameModeMatch)
        match.m_nEnterCostGold = match.g_nEnterMatchLevelRoomNeed[match.g_nAILevel];
    else if (mode == GameModeChallenge)
        match.myChallengeIndex = level(INT_MAX, match.myChallengeIndex);
    else if (mode == GameModeStageEditor)
        match.m_nSetChallengeInfoIndex = level(INT_MAX, -1);
    match.strRivalNick = "2468";
    // With four heads, an own head of 3 gives (3 + 1) % 4 = 0: the index stays in range, and
    // differs from the player's whenever there are at least two heads.
    match.rivalHeadIndex = (match.myHeadIndex + 1) % match.head_count;
    match.m_nRivalRankLevel = match.m_nMyRankLevel;
}

// Can be given while the game loads, from the lobby or from a table. It fills in the match state
// itself and then loads the play scene. A bad mode fails before any of that state is touched.
Json enter(Driver& driver, const Arguments& arguments) {
    const int number = whole(arguments, 0, GameModeAiLevel, GameModeStageEditor);
    // `whole` lets 0 to 9 through; 7 and 8 are refused here.
    if (number > GameModeLuckyTarget && number != GameModeStageEditor)
        throw Failure("the modes are 0 to 6 and 9");
    const auto loaded = [] { return world().scene_name() == "myHall" || world().scene_name() == play_scene; };
    driver.run_until(loaded, loading_patience, "the game to load");
    if (number == GameModeChallenge || number == GameModeStageEditor)
        state().OnLoadPosition();
    else if (number == GameModeLuckyTarget)
        state().LoadLuckyTargetInfo();
    driver.wait(layouts_wait);

    GameManager& match = state();
    match.nGameMode = number;
    choose_room(static_cast<GameMode>(number), arguments);
    match.resetGameData();
    // Raised after resetGameData, so the reset cannot undo them.
    match.localPlayMode = match.g_bIsInRoom = true;
    world().load_scene(play_scene);
    driver.frame();
    driver.frame();
    // Called only for its check: if two frames have not brought up a table, the command fails here
    // and not in the next one.
    controller();
    return {};
}

// `table` reports this as `my_turn`, and `shoot` refuses to go on without it. The last term is a
// pointer, null while the slider is not shown.
bool may_stroke() {
    return state().hasCueInMyHand && controller().m_bIsMyTurn && !controller().controls_due() &&
           find_target("myNewSlider");
}

// Only reads state, so it can also be asked while balls roll. Balls that no longer live are listed
// too, so `n` matches the position in the array.
Json table(Driver&, const Arguments&) {
    const GameManager& match = state();
    Json balls = Json::array();
    for (int number = 0; number < ball_count; ++number) {
        const FreezeYPosition& ball = controller().script_spawn->ball(number);
        const Vec3 place = ball.body().position(), velocity = ball.body().velocity();
        balls.push_back({{"n", number},
                         {"x", place.x},
                         {"z", place.z},
                         {"vx", velocity.x},
                         {"vz", velocity.z},
                         {"living", ball.m_bBallLiving}});
    }
    return {{"mode", match.nGameMode},           {"shooter", match.g_nNowShootPlayerID},
            {"my_turn", may_stroke()},           {"moving", controller().m_bBallNowMoving},
            {"in_hand", match.g_bIsCueBallFree}, {"group", match.g_nPlayer1OwnSolid},
            {"won", match.g_player1Win},         {"lost", match.g_player1Lose},
            {"balls", std::move(balls)}};
}

Json place(Driver&, const Arguments& arguments) {
    const Vec2 point = arguments.point(1);
    // The point's y becomes the world's z and the height is fixed: (0.5, 1.2) lands at x 0.5, z
    // 1.2.
    controller().script_spawn->ball(whole(arguments, 0, 0, ball_count - 1)).place({point.x, ball_height, point.y});
    controller().follow_moved_balls();
    return {};
}

void tap_control(Driver& driver, std::string_view target) {
    // Looked up by name at each test, since the control may not exist yet when the wait begins.
    // The lookup is tested first so that a null is not dereferenced.
    const auto reachable = [&] { return find_target(target) && tap_point(*find_target(target)); };
    driver.run_until(reachable, stroke_patience, target);
    driver.tap(*tap_point(need_target(target)));
}

void set_spin(Driver& driver, Vec2 spin) {
    // The state keeps the spin as a direction and a share of it. When their product equals the
    // wanted spin exactly, the panel is left alone.
    const Vec2 chosen = Vec2(state().m_vec3SidePlus) * state().m_fSidePlusPercent;
    if (spin == chosen)
        return;
    tap_control(driver, "UIManager.btn_selectSide");
    tap_control(driver, "MyShootSide.btn_resetSide");
    // The disc is taken to sit at the middle of the screen, and spin is a fraction of its radius:
    // (0.5, 0) drags half a radius along x.
    const Vec2 centre = world().screen() / 2.f;
    driver.drag(centre, centre + spin * MyShootSide::m_fRadius, engine::frame_seconds);
    tap_control(driver, "MyShootSide.btn_sureSide");
}

// Press, move and release, with a frame after each of the first two so that the slider meets them
// one at a time. No frame follows the release; the wait in `shoot` runs the next ones.
void pull_slider(Driver& driver, float pull) {
    const SceneObject& control = need_target("myNewSlider");
    const auto grip = tap_point(control);
    if (!grip)
        throw Failure("the power slider is covered");
    const Vec2 end = control.need<myNewSlider>().pull_point(pull);
    engine::Input& input = world().input();
    input.pointer_down(*grip);
    driver.frame();
    input.pointer_move(end);
    driver.frame();
    input.pointer_up(end);
}

Json shoot(Driver& driver, const Arguments& arguments) {
    const Vec2 way = engine::heading(static_cast<float>(arguments.number(0)));
    const auto pull = static_cast<float>(arguments.number(1));
    const Vec2 spin = arguments.size() > 2 ? arguments.point(2) : Vec2(0);
    driver.run_until([] { return !controller().controls_due(); }, stroke_patience, "the controls");
    if (!may_stroke())
        throw Failure("nobody may stroke now");

    // Spin comes first: its taps and drag move the pointer over the screen, so the cue is aimed
    // only once they are over.
    set_spin(driver, spin);
    controller().CueRotateAccurateChange({way.x, 0, way.y});
    controller().turn_cue({way.x, 0, way.y});
    driver.frame();
    pull_slider(driver, pull);
    // Read after the release but before another frame runs, so the wait ends on a strike made in
    // the frames that follow.
    const int shots_before = controller().shots_struck;
    driver.run_until([&] { return controller().shots_struck != shots_before; }, stroke_patience, "the strike");
    return {};
}

Json settle(Driver& driver, const Arguments& arguments) {
    const auto opponent_thinks = [] {
        return !controller().m_bIsMyTurn && !controller().m_bShootSendMsg && !state().match_over();
    };
    if (!controller().controls_due())
        driver.run_until([&] { return !opponent_thinks(); }, turn_patience, "the opponent's shot");
    // Without the wait above, this condition could already hold while the opponent is still
    // thinking, and the table would be reported before that shot.
    driver.run_until([] { return !controller().m_bShootSendMsg && !controller().controls_due(); }, turn_patience,
                     "the balls to stop");
    Json answer = table(driver, arguments);
    answer["seconds"] = controller().shot_seconds;
    return answer;
}

/// Ends the frame for or against the left player, as the black going down would, once the balls are still.
Json finish(Driver& driver, const Arguments& arguments) {
    const std::string& outcome = arguments.word(0);
    if (outcome != "won" && outcome != "lost")
        throw Failure(fmt::format("'{}' is neither won nor lost", outcome));
    // A shot still running may decide the match itself, so match_over is asked only after the
    // balls have stopped.
    driver.run_until([] { return !controller().m_bShootSendMsg; }, turn_patience, "the balls to stop");
    if (state().match_over())
        throw Failure("the match is over");
    (outcome == "won" ? state().g_player1Win : state().g_player1Lose) = true;
    controller().checkShotResult();
    driver.frame();
    return {};
}

// Initialising this constant is what registers the commands as the program starts up, so no other
// code has to call for it. Nothing reads the value, hence the attribute.
[[maybe_unused]] const bool registered = register_commands(
    {{"enter", enter}, {"table", table}, {"place", place}, {"shoot", shoot}, {"settle", settle}, {"finish", finish}});

} // namespace

} // namespace driver
