/*
 * Sets up a match at the table and runs the countdown of each turn. Starting fills the player
 * bars, chooses who breaks and schedules the opening banner; after that each frame takes time off
 * the current player's clock. When it runs out, a fault is recorded and the cue ball controller is
 * asked whether the turn changes. Players are numbered 1 and 2 throughout, and
 * g_bNeedStopTimeCount in the shared state holds the clock still until resetPlayerTimers starts it
 * again.
 */
#include "game/match/match_controller.hpp"

#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/pop_ups.hpp"
#include "game/table/power_slider.hpp"

namespace game {

REGISTER_BEHAVIOUR(myGameControllerScript);

namespace {

// Seconds.
constexpr float start_banner_life = 2;
// Shorter than the life of the start banner, so where both are shown the turn banner appears about
// 0.8 seconds before the other is due to go.
constexpr float break_banner_delay = 1.2f;
// From here down the seconds are shown as a number and the ring takes its urgent colour.
constexpr float countdown_from = 10;

const Colour calm_ring = Colour::hex("#7CF05A"), urgent_ring = Colour::hex("#FF5A4A");

SceneObject& widget(std::string_view path) {
    return UIManager::Instance()->object().at(path);
}

void show_head(std::string_view path, int head) {
    widget(path).need<ui::Image>().set_sprite(head_sprite(head));
}

} // namespace

// Reached through the power slider on every call, so the UI manager and its slider must exist
// before this is used.
CueBallController& myGameControllerScript::cue_ball() {
    return UIManager::Instance()->spr_myNewSlider->GetCueBallController();
}

void myGameControllerScript::on_start() {
    GameManager& game = state();
    UIManager& screen = *UIManager::Instance();
    game.InitPlayerProperty();
    playerLimitTime = game.playerLimitTime;
    // The order is part of the contract: the first clock belongs to player 1 and the second to
    // player 2, because updateTimeClock numbers them by position.
    clocks_ = {Clock{widget("obj_topUIFrame/obj_myGameInfo/playerTimeClock0Bg"),
                     widget("obj_topUIFrame/obj_myGameInfo/playerTimeClock0").need<ui::Image>()},
               Clock{widget("obj_topUIFrame/obj_rivalGameInfo/playerTimeClock1Bg"),
                     widget("obj_topUIFrame/obj_rivalGameInfo/playerTimeClock1").need<ui::Image>()}};
    fill_player_bars();
    if (game.nGameMode == GameModeFreePractice || game.nGameMode == GameModeStageEditor)
        for (SceneObject* unused :
             {screen.obj_rivalGameInfo.get(), screen.obj_PotedBallsGUI.get(), screen.obj_gameTitleBg.get()})
            unused->set_active(false);
    if (game.nGameMode != GameModeLuckyTarget && game.nGameMode != GameModeStageEditor) {
        screen.pop_up("GameAnimations/daochu/GameStart")
            .need<DelayDeleteMyself>()
            .setDelayDeleteTime(start_banner_life);
        play_sound(Sound::AudioGameStart);
    }
    if (game.has_opponent()) {
        game.ShakePhone();
        game.g_bIsCueBallFree = true;
    }
    // This can be scheduled before the breaker is chosen because it runs 1.2 seconds later, when
    // choose_breaker has already set the currentPlayerIndex that GameStart reads.
    call_later("GameStart", break_banner_delay, &myGameControllerScript::GameStart);
    choose_breaker();
}

void myGameControllerScript::fill_player_bars() const {
    const GameManager& game = state();
    auto& text_myNickName = widget("obj_topUIFrame/obj_myGameInfo/playerNickName").need<ui::Text>();
    auto& text_rivalNickName = widget("obj_topUIFrame/obj_rivalGameInfo/rivalNickName").need<ui::Text>();
    show_head("obj_topUIFrame/obj_myGameInfo/spr_headBg/playerHead", game.myHeadIndex);
    text_myNickName.set_text(text_of("100280") + game.myNickName.get());
    text_rivalNickName.set_text(text_of("100280") + game.strRivalNick);
    // The name set just above is overwritten by a fixed text, and the early return leaves the
    // rival's portrait untouched in this mode.
    if (game.nGameMode == GameModeAiLevel)
        return text_rivalNickName.set_text_id("100366");
    if (game.nGameMode == GameModeLocalDouble) {
        text_myNickName.set_text_id("100281");
        text_rivalNickName.set_text_id("100282");
    }
    if (game.has_opponent())
        show_head("obj_topUIFrame/obj_rivalGameInfo/spr_headBg/rivalHead", game.rivalHeadIndex);
}

// Player 1 breaks unless the mode says otherwise. Match and ranked games draw 1 or 2 at random. A
// local two-player game draws only the first time, while the stored breaker is still 0, and then
// alternates: 3 - 1 gives 2, and 3 - 2 gives 1.
void myGameControllerScript::choose_breaker() {
    GameManager& game = state();
    int breaker = 1;
    if (game.nGameMode == GameModeMatch || game.nGameMode == GameModeRank)
        breaker = dice().integer(1, 3);
    else if (game.nGameMode == GameModeLocalDouble)
        breaker = game.g_nLastOpenBallPlayer =
            game.g_nLastOpenBallPlayer == 0 ? dice().integer(1, 3) : 3 - game.g_nLastOpenBallPlayer;
    // Both copies of the current player must agree: the clocks read the one here, and the shared
    // one tells the rest of the game who shoots.
    currentPlayerIndex = game.g_nNowShootPlayerID = breaker;
    const bool computer_breaks = breaker == 2 && game.against_computer();
    game.m_nAiOpenBall = computer_breaks;
    cue_ball().m_bIsMyTurn = !computer_breaks;
}

void myGameControllerScript::GameStart() {
    log::info("GameStart set g_bCueBallInHole false");
    // A very quick break may have sunk the cue ball already, and then it has to be fetched back.
    if (!cue_ball().m_bBallNowMoving)
        state().g_bCueBallInHole = false;
    // The banner counts players from 0, hence the subtraction: player 2 is passed as 1.
    if (state().has_opponent())
        PlayerTurnInfo::show(currentPlayerIndex - 1, TurnBannerAction::Break);
    if (state().nGameMode == GameModeChallenge)
        cue_ball().SetChallengeModeShowTargetBall();
}

// Gives the named player, 1 or 2, a full turn. The limit is read again from the shared state, and
// clearing the stop flag is what lets on_frame count once more after a time-out.
void myGameControllerScript::resetPlayerTimers(int currentTimer) {
    playerLimitTime = state().playerLimitTime;
    for (const Clock& clock : clocks_)
        clock.ring->fill = 1;
    state().g_bNeedStopTimeCount = false;
    UIManager::Instance()->hideLeftTimeLimit();
    UIManager::Instance()->hideRightTimeLimit();
    currentPlayerIndex = currentTimer;
}

void myGameControllerScript::on_frame() {
    if (!state().g_bNeedStopTimeCount && !state().match_over() && !world().scene_pending())
        updateTimeClock();
}

void myGameControllerScript::updateTimeClock() {
    // Set before the test for an opponent, so modes without a turn clock get it too.
    state().bCueballFirstHint = true;
    if (!state().has_opponent())
        return;
    playerLimitTime -= world().delta();
    // The counter advances along with the range loop, so exactly one clock runs when
    // currentPlayerIndex is 1 or 2. With a limit of 30 seconds and 15 left, its ring is half full;
    // the idle one is hidden and kept at 1.
    for (int player = 1; const Clock& clock : clocks_) {
        const bool running = player++ == currentPlayerIndex;
        clock.background->set_active(running);
        clock.ring->object().set_active(running);
        clock.ring->fill = running ? playerLimitTime / state().playerLimitTime : 1;
        clock.ring->colour = playerLimitTime > countdown_from ? calm_ring : urgent_ring;
    }
    // Rounded up so that the number never reads 0 while time is left: 9.2 seconds shows 10 and 0.3
    // shows 1. At 0 or below, the time-out branch is taken instead.
    const auto whole_seconds = static_cast<int>(std::ceil(playerLimitTime));
    if (playerLimitTime <= 0)
        time_out();
    else if (playerLimitTime <= countdown_from && currentPlayerIndex == 1)
        UIManager::Instance()->showLeftTimeLimit(whole_seconds);
    else if (playerLimitTime <= countdown_from)
        UIManager::Instance()->showRightTimeLimit(whole_seconds);
}

void myGameControllerScript::time_out() {
    GameManager& game = state();
    cue_ball().obj_cueBallLimits.set_active(false);
    game.obj_moveBallHand->set_active(false);
    // The stop flag keeps on_frame from timing out again on the next frame, and the fault is
    // recorded before the turn check is called.
    game.g_bNeedStopTimeCount = game.g_bHasFault = true;
    cue_ball().checkPlayerNeedChange();
}

} // namespace game
