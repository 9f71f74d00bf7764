// The lobby's ways to the table.
#include "engine/core/clock.hpp"
#include "engine/core/text_format.hpp"
#include "framework/pool_manager.hpp"
#include "game/lobby/dialog_video_play.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

namespace {

// Rooms count from 0, so the first two qualify.
constexpr int last_room_that_a_video_pays = 1;
constexpr int challenge_caption = 2;
constexpr int fewest_players_shown = 900, most_players_shown = 2000;
constexpr float quick_slide = 0.4f, slow_slide = 0.8f; // seconds
constexpr float double_tap_seconds = 0.3f;

// Sets the mode that the next scene reads, so it has to come before the scene is loaded.
void set_up(int mode) {
    GameManager& game = state();
    game.nGameMode = mode;
    game.localPlayMode = game.g_bIsInRoom = true;
}

void play(int mode) {
    set_up(mode);
    HallUIManager::ToPlayScene();
}

/// Seconds until a lent cue is taken back; 0 for any other.
double time_left_on(int cue) {
    const auto end = engine::DateTime::parse(state().UserGetLimitCueTime(cue));
    // An end time that cannot be parsed counts as no time left; one already past gives a negative
    // number.
    return end ? *end - engine::wall_clock().now() : 0;
}

void slide(SceneObject& panel, Vec3 to, float duration) {
    tween::kill(panel);
    tween::move_local(panel, to, duration).ease(Ease::QuadInOut);
}

} // namespace

void HallUIManager::bind_mode_buttons() {
    btnVsAI->on_click(this, &HallUIManager::OnVsAIClick);
    btnVsPlayer->on_click(this, &HallUIManager::OnVsPlayerClick);
    btnRank->on_click(this, &HallUIManager::OnRankClick);
    btnGoHome->on_click(this, [this] { show_room_list(*panel_level, false); });
    btn_matchClose->on_click(this, [this] { show_room_list(*panel_match, false); });
    btnChallenge->on_click(this, &HallUIManager::OnChallengeClick);
    btnVsFriend->on_click(this, &HallUIManager::OnVsFriendClick);
    btnFreePractice->on_click(this, &HallUIManager::OnFreePracticeClick);
    btn_luckyTarget->on_click(this, [] { play(GameModeLuckyTarget); });
    btn_setGameInfo->on_click(this, [] { play(GameModeStageEditor); });
    // `level` is captured by value, as each button needs its own number after the loop has ended.
    for (int level = 0; level < btnLevel.size(); ++level)
        btnLevel[level]->on_click(this, [this, level] { OnLevelClick(level); });
    for (int level = 0; level < btnMatchLevel.size(); ++level)
        btnMatchLevel[level]->on_click(this, [this, level] { OnMatchClick(level); });
}

// Opening a list hides the lobby's room button and closing brings it back. Both first let lent
// cues that have run out be taken back.
void HallUIManager::show_room_list(SceneObject& panel, bool shown) {
    state().CheckTimeCueOver(-1);
    panel.set_active(shown);
    SetBilliardBtnActive(!shown);
    if (!shown)
        return;
    // The second half of a double tap would land on a room, and pay its fee.
    obj_slideGuard.set_active(true);
    call_later("AcceptTaps", double_tap_seconds, [this] { obj_slideGuard.set_active(false); });
}

void HallUIManager::OnVsAIClick() {
    show_room_list(*panel_level, true);
}

void HallUIManager::OnVsPlayerClick() {
    show_room_list(*panel_match, true);
}

void HallUIManager::OnRankClick() {
    state().CheckTimeCueOver(-1);
    // The mode buttons leave in half the time that the waiting panel takes to arrive, so they are
    // out of its way.
    slide(*rightNode, {world().screen().x, 0, 0}, quick_slide);
    slide(*obj_rankNew, Vec3(0), slow_slide);
}

void HallUIManager::CloseRankWait() {
    slide(*obj_rankNew, vec3_waitRankInitPos, quick_slide);
    slide(*rightNode, initialPosition, slow_slide);
}

// Decides whether the player can pay, but takes nothing. On success the mode and level are set;
// otherwise a video is offered or a tip shown. `again` is called with the same level after the
// video, and goes through this check anew.
bool HallUIManager::admit(int mode, int level, int fee, bool video_pays, std::function<void(int)> again) {
    GameManager& game = state();
    game.m_nEnterCostGold = fee;
    if (game.has_gold(fee)) {
        set_up(mode);
        game.g_nAILevel = level;
        return true;
    }
    // The video grants the whole fee, not the shortfall: with 300 gold and a fee of 500 the player
    // returns with 800 and is admitted.
    if (video_pays && game.g_bIsNeedVideoAd) {
        LoadPrefebs("UI/DialogVideoPlay", object())
            ->need<DialogVideoPlay>()
            .SetPlayGameMode(std::move(again), level, fee);
    } else {
        PoolManager::TipsLife(object(), text_of("100310"));
        game.m_nEnterCostGold = 0;
    }
    return false;
}

void HallUIManager::OnLevelClick(int nLevel) {
    const int fee = Tuning::g_nEnterAILevelRoomNeed[nLevel];
    if (!admit(GameModeAiLevel, nLevel, fee, nLevel <= last_room_that_a_video_pays,
               guarded(this, &HallUIManager::OnLevelClick)))
        return;
    // Charged only after admission, so a refused player or one sent to a video loses nothing.
    grant(AwardType::gold, -fee);
    enter_game();
}

// Unlike a room against the computer, the fee is not taken here; it stays noted in
// `m_nEnterCostGold`.
void HallUIManager::OnMatchClick(int nLevel) {
    const int fee = Tuning::g_nEnterMatchLevelRoomNeed[nLevel];
    if (admit(GameModeMatch, nLevel, fee, nLevel <= last_room_that_a_video_pays,
              guarded(this, &HallUIManager::OnMatchClick)))
        enter_game();
}

void HallUIManager::enter_game() {
    m_bNeedEnterGame = true;
    // An offer that opens holds the game back until a pop-up resumes it. If it is not due or fails
    // to open, the game goes on at once.
    if (!CheckNeedShowTimeCue() || !GetUI("VideoFreeCue"))
        continue_waiting_game();
}

void HallUIManager::continue_waiting_game() {
    // Clears the flag as it reads it, so a game starts once however many pop-ups call this, and a
    // call with nothing waiting is harmless.
    if (!std::exchange(m_bNeedEnterGame, false))
        return;
    if (state().nGameMode == GameModeAiLevel)
        ToPlayScene();
    else
        ShowMatching();
}

void HallUIManager::ToPlayScene() {
    world().load_scene("myGamePlayScene");
}

void HallUIManager::ShowMatching() {
    LoadPrefebs("GameAnimations/daochu/newMatch", object());
}

void HallUIManager::OnChallengeClick() {
    // Energy is spent before the scene loads; when there is none, the purchase dialog opens
    // instead.
    if (EnergyClock::spend())
        play(GameModeChallenge);
    else
        GetUI("DialogBuyEnergy");
}

void HallUIManager::OnVsFriendClick() {
    state().start_local_series();
    play(GameModeLocalDouble);
}

void HallUIManager::OnFreePracticeClick() {
    state().g_bIsCueBallFree = true;
    play(GameModeFreePractice);
}

bool HallUIManager::CheckNewPackageCueTimeOver() {
    return state().g_nNewPlayerPackageCueOver != 0;
}

// No offer is made if it has been switched off, while the newcomer's cue is still running, or
// while any lent cue has an hour or more left. Otherwise it takes one cue of the "5-" group that
// is not owned for good.
bool HallUIManager::CheckNeedShowTimeCue() {
    const auto runs_long = [](int cue) { return time_left_on(cue) >= engine::seconds_per_hour; };
    if (state().g_bNolongShowTimeCue || !CheckNewPackageCueTimeOver() ||
        std::ranges::any_of(state().g_nListTimeCueIndex, runs_long))
        return false;
    // Walks back from the last cue and stops at the first id outside the group, so that group has
    // to sit at the end of the table.
    for (Item cue{AwardType::cue, Tuning::cue_count - 1}; cue.id().starts_with("5-"); --cue.row)
        if (!cue.owned() || cue.lent())
            return true;
    return false;
}

void HallUIManager::SetBilliardBtnActive(bool bActive) {
    btnBilliardRoom.set_active(bActive);
    // Until the newcomer's cue has run out, both video cue buttons are left as they are.
    if (!CheckNewPackageCueTimeOver())
        return;
    btn_selectLevelVideoCue.set_active(!bActive);
    btn_videoCue.set_active(true);
}

void HallUIManager::refreshPlayModeNums() {
    for (int i = 0; i < list_textPlayModeInfo.size(); ++i) {
        // This caption shows real progress; the others get a random player count.
        if (i == challenge_caption)
            list_textPlayModeInfo[i]->set_text(engine::format_text(text_of("100164"), state().myChallengeIndex.get()));
        else
            list_textPlayModeInfo[i]->set_number(dice().integer(fewest_players_shown, most_players_shown + 1));
    }
}

void HallUIManager::ShowVideoForCue(int nIndex) {
    // With under a second left the video is skipped and play starts directly.
    if (time_left_on(nIndex) >= 1)
        ADSDK::ShowVideo(this, &HallUIManager::ToPlayScene);
    else
        ToPlayScene();
}

} // namespace game
