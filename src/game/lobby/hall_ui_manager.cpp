/*
 * Brings the lobby up and keeps its header in step with the player's state. on_create settles the
 * stored state first, then binds buttons and hooks, draws the header, reopens the panel for a
 * rematch and greets the player; on_start follows with the room. The refresh methods read state()
 * afresh and keep no copies, so the hooks set up by listen_to_hooks can run them again whenever
 * the gold, the cue or the level changes.
 */
#include "game/lobby/hall_ui_manager.hpp"

#include "engine/storage/preferences.hpp"
#include "framework/game_model.hpp"
#include "game/daily/wheel.hpp"
#include "game/lobby/daily_allowances.hpp"
#include "game/lobby/energy.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/shot_bonus.hpp"
#include "platform/call_android.hpp"

namespace game {

using Billiard::GameModel;
using engine::preferences;

REGISTER_BEHAVIOUR(HallUIManager);

namespace {

constexpr const char* own_channel = "12";
constexpr int own_pay_platform = 5;
constexpr const char* head_drawn_key = "qv_selkwarth_head_index";
// Canvas units to the right of the button before.
constexpr float rate_button_step = 120, fight_button_step = 300, lone_fight_button_step = 180;

} // namespace

void HallUIManager::on_create() {
    GameManager& game = state();
    game.g_bIsSetWindowSuit = true;
    // A lobby created while another is registered does not take its place.
    if (!instance)
        instance = this;
    // Both positions are recorded as the scene has them, before the later steps of on_create run.
    initialPosition = object().local_position();
    vec3_waitRankInitPos = obj_rankNew->local_position();
    btnSetting.object().set_local_position(btn_myGetCode.object().local_position());
    // Must come before the header is drawn: lent cues that have run out are dealt with here, and
    // refreshMyCueImg then reads the equipped cue.
    prepare_state();

    bind_screen_buttons();
    bind_mode_buttons();
    listen_to_hooks();
    AudioManager::Instance()->playBgmSwitch(BgmGame);
    introduce_player();
    refreshPlayModeNums();
    refreshMyCueImg();
    updateProperty();
    reopen_panel_for_rematch();
    updatePlayerLevel();
    LevelUpPrompt();
    // m_nUseCueIndex must be a valid index into listCueAttribute, as the power is looked up with
    // at().
    game.m_nCuePower = game.listCueAttribute.at(game.m_nUseCueIndex).nStrength;
    checkTodayIsPass24h();
    CheckLevelNewPointShow();
    greet();
    if (game.g_bIsLongScreen)
        fit_controls_to_long_screen();
    if (CheckNewPackageCueTimeOver())
        btn_videoCue.set_active(true);
}

void HallUIManager::prepare_state() {
    GameManager& game = state();
    // Prices are requested only while the list is empty, so coming back from a match does not ask
    // again once it is filled.
    if (game.list_strShowPayPrice.empty())
        CallAndroid::GetShopPrice();
    game.OnLoadPosition();
    game.LoadLuckyTargetInfo();
    game.g_nLastOpenBallPlayer = 0;
    // MySetting::lay_out_for_channel compares this value to choose its buttons, so a change here
    // also changes the settings panel.
    game.StrPlatformID = own_channel;
    game.m_nPayPlatformIndex = own_pay_platform;
    game.CheckTimeCueOver(-1);
    Wheel::settle();
}

void HallUIManager::on_start() {
    InitRoomData();
    LoadLongScreen();
    show_lettering(*ImageAry[0], "btn_shopText");
}

// Bills are redrawn on each frame instead of waiting for the currencies hook. The amount is
// formatted once and copied to the header, replacing whatever updateProperty wrote there.
void HallUIManager::on_frame() {
    textGetBillCount->set_text(state().myBill(0));
    textBill->set_text(textGetBillCount->text());
}

void HallUIManager::introduce_player() {
    GameManager& game = state();
    if (!preferences().has("qv_dorvu_nickname"))
        game.myNickName = draw_nickname();
    textMyName->set_text(text_of("100001") + game.myNickName.get());
    // Only the key's presence is tested here, so a head is drawn once and later visits keep the
    // player's index.
    if (!preferences().has(head_drawn_key)) {
        game.myHeadIndex = dice().integer(0, Tuning::head_count);
        preferences().set(head_drawn_key, game.myHeadIndex.get());
    }
    updateMyHead();
}

void HallUIManager::reopen_panel_for_rematch() {
    // Reading the flag also clears it, so the panel reopens once and not on the next visit to the
    // lobby.
    if (!std::exchange(state().m_bNeedRematch, false))
        return;
    // Modes without a case here open no panel, and the player simply lands in the lobby.
    switch (state().nGameMode) {
    case GameModeAiLevel: return OnVsAIClick();
    case GameModeMatch: return OnVsPlayerClick();
    case GameModeRank: return OnRankClick();
    }
}

void HallUIManager::checkTodayIsPass24h() {
    DailyAllowances().refresh();
}

void HallUIManager::updateProperty() {
    GameManager& game = state();
    // The home, level and match headers have separate counters, which must be set together or they
    // would disagree.
    for (ui::Text* counter : {textGold.get(), textLevelGold.get(), textMatchLevelGold.get()})
        counter->set_text(game.myGold(0, true));
    for (ui::Text* counter : {textDiamond.get(), textLevelDiamond.get(), textMatchLevelDiamond.get()})
        counter->set_number(game.myDiamond);
    btnEnergy->updateProperty();
    textBill->set_text(game.myBill(0));
    spr_experience->fill = experience_share();
}

void HallUIManager::updatePlayerLevel() {
    textMyLevel->set_number(state().m_nMyAccountLevel);
}

void HallUIManager::updateMyHead() {
    sprMyHead->set_sprite(head_sprite(state().myHeadIndex));
}

void HallUIManager::refreshMyCueImg() {
    const Item cue = Item::equipped_of(AwardType::cue);
    spr_cue->set_sprite("animationCue/SameSizeCue/" + cue.id());
    textCueName->set_text(cue.name());
}

void HallUIManager::CheckLevelNewPointShow() {
    // Below level 1 the mark is left as it stands, neither shown nor hidden.
    if (state().m_nMyAccountLevel > 0)
        btn_showLevelReward.object().at("spr_haveNew").set_active(level_gift_waiting());
}

void HallUIManager::LevelUpPrompt() {
    if (std::exchange(state().g_bNeedShowLevelUp, false))
        GetUI("panel_levelUpPrompt");
}

// Also run when the welcome reward pop-up closes, so the screen may already be open. A doomed one
// counts as closed, because it can still be found although it is going away.
void HallUIManager::checkNeedShowSign() {
    const SceneObject* open = object().find("panel_dailySign");
    if ((!open || open->doomed()) && DailyAllowances().last_sign_in.due())
        GetUI("panel_dailySign");
}

// Owning cue 0 marks a player who has taken the welcome gift, since GetNewPlayerReward grants it;
// such a player goes straight to the sign-in check.
void HallUIManager::GetNewPlayerPackageCue() {
    if (Item{AwardType::cue, 0}.owned())
        return checkNeedShowSign();
    for (const AwardType kind : {AwardType::Table, AwardType::shoot, AwardType::inHole})
        if (!Item{kind, 0}.owned())
            Item{kind, 0}.equip();
    // Has to be set before the next call, which shows the window by this flag.
    GameModel::Instance().CanGetRealNameReward = true;
    ShowNewPlayerPackage();
}

void HallUIManager::ShowNewPlayerPackage() {
    // The window destroys its object once the reward is taken, so it may be gone by now.
    if (NewPlayerRewardWindow)
        NewPlayerRewardWindow.set_active(GameModel::Instance().CanGetRealNameReward);
}

// More than a query: when energy is full it also stops the restore display.
bool HallUIManager::CheckEnergyFull() {
    if (EnergyClock::full())
        btnEnergy->SetEnergyStopRestore();
    return EnergyClock::full();
}

void HallUIManager::onGetBillClick() {
    if (btnGetBill)
        btnGetBill.set_active(false);
    // The amount is granted before it is zeroed, since the grant reads it. A second run would
    // grant 0.
    grant(AwardType::bill, state().myCanPlusBill);
    state().myCanPlusBill = 0;
}

void HallUIManager::SetCommentActive(bool bShow) {
    if (!btn_rateGame || !btn_toBigFight)
        return;
    // Positions count from the settings button. With that at x = 100 and bShow true, the rate
    // button goes to 220 and the fight button to 520; with bShow false the fight button moves in
    // to 280.
    const float x = btnSetting.object().local_position().x;
    btn_rateGame.set_active(bShow);
    btn_rateGame->set_local_x(x + rate_button_step);
    btn_toBigFight->set_local_x(x + (bShow ? rate_button_step + fight_button_step : lone_fight_button_step));
}

} // namespace game
