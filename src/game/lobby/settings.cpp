/*
 * Runs the settings panel, used both in the lobby and during a match. on_create ties the buttons
 * and switches to the stored settings and lays the panel out for the lobby; setInGame then
 * rearranges it for a match and sets the flag that later taps consult. Leaving or restarting a
 * match may first close this panel and ask through the table's UIManager.
 */
#include "game/lobby/settings.hpp"

#include "engine/core/device.hpp"
#include "engine/net/settings.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

REGISTER_BEHAVIOUR(MySetting);

namespace {

constexpr float knob_x = 55, pair_x = 200, outer_x = 360; // canvas units
constexpr float knob_seconds = 0.12f;
// The order is the language index: SetLanguageByIndex stores it and MakeSureLanguage marks it, so
// 0 is btn_sample and 2 is btn_english.
constexpr std::array language_buttons{"btn_sample", "btn_traditional", "btn_english"};
const Colour chosen_label = Colour::hex("#DA6C43");

// Puts the knob at 55 for on and -55 for off, and swaps which label is highlighted. A duration of
// 0 places it at once, for the first drawing.
void draw_switch(const SceneObject& button, bool on, float duration) {
    SceneObject& knob = button.at("knob");
    const Vec3 place{on ? knob_x : -knob_x, 0, 0};
    // Stops a slide still under way, which would otherwise go on pulling the knob towards the old
    // side after a quick second tap.
    tween::kill(knob);
    if (duration > 0)
        tween::move_local(knob, place, duration);
    else
        knob.set_local_position(place);
    button.at<ui::Text>("text_on").colour = on ? chosen_label : Colour{};
    button.at<ui::Text>("text_off").colour = on ? Colour{} : chosen_label;
}

// When there is no address for the path, the button is hidden. The handler holds its own copy of
// the address, as the local one is gone by the time of a tap.
void link(ui::Button& button, std::string_view path) {
    const std::string address = engine::settings().url("web_site", path);
    button.object().set_active(!address.empty());
    button.on_click(&button, [address] { engine::device().open_url(address); });
}

// Also activates the button, so calling it is enough to reveal one that was hidden.
void place(const Field<ui::Button>& button, float x) {
    button.set_active(true);
    button.object().set_local_x(x);
}

} // namespace

void link_to_terms(ui::Button& button) {
    link(button, "/games/services.html");
}

void link_to_privacy(ui::Button& button) {
    link(button, "/games/privacy.html");
}

// lay_out_for_channel reveals lobby buttons that setInGame hides, so setInGame has to run after
// this.
void MySetting::on_create() {
    const GameManager& game = state();
    link_to_terms(*userUrlBtn);
    link_to_privacy(*privacyUrlBtn);
    btn_setLanguage->on_click(this, &MySetting::OnSetLanguageClick);
    btn_gameInfo->on_click(this, &MySetting::OnGameInfoClick);
    for (ui::Button* button : {btnGoHome.get(), btn_returnGame.get(), btn_return.get()})
        button->on_click(this, &MySetting::OnGoHomeClick);
    btn_goHall->on_click(this, &MySetting::OnGoHallClick);
    btn_restart->on_click(this, &MySetting::OnRestartClick);
    btn_logOff->on_click(this, &MySetting::OnLogOffClick);
    // The index is copied into the handler as the loop goes on, giving the three buttons 0, 1 and
    // 2. Capturing the counter itself would leave a dangling reference.
    for (int language = 0; const char* name : language_buttons)
        spr_languageSet->at<ui::Button>(name).on_click(this, [index = language++] { SetLanguageByIndex(index); });

    bind_switch(*btn_openMusic, game.musicSwitch, [](bool on) { AudioManager::Instance()->setBgmCanPlay(on); });
    bind_switch(*btn_openSound, game.SoundSwitch, [](bool on) { AudioManager::Instance()->m_bMySoundPlay = on; });
    // Nothing to apply at once; the tap just changes the stored value.
    bind_switch(*btn_openVibrate, game.VibrateSwitch, [](bool) {});
    // On means right: a stored 1 calls SetPowerShootOnLeft(false). In the lobby there is no table,
    // so only the setting is stored.
    bind_switch(*btn_left, game.ShootPowerSliderLeft, [](bool right) {
        if (UIManager* table = UIManager::Instance())
            table->SetPowerShootOnLeft(!right);
    });
    lay_out_for_channel();
    fit_to_long_screen(object());
    MakeSureLanguage();
}

void MySetting::on_start() {
    // The ids follow TextAry's order, and 100155 and 100156 come up three times because several
    // labels share those words.
    set_text_ids(TextAry, {"100150", "100151", "100152", "100153", "100154", "100155", "100156",
                           "100155", "100156", "100155", "100156", "100157", "100158", "100159",
                           "100160", "100161", "100162", "100163", "100333", "100386", "100387"});
}

// The handler keeps references to the setting and the control, so both must outlive the button's
// use; the settings passed in are members of the game state. A tap turns 0 into 1 and any other
// value into 0, stores it, redraws the switch with a slide and then applies it.
void MySetting::bind_switch(ui::Button& button, const StoredInt& setting, std::function<void(bool)> apply) {
    SceneObject& control = button.object();
    draw_switch(control, setting != 0, 0);
    button.on_click(this, [&control, &setting, apply = std::move(apply)] {
        const bool on = setting == 0;
        setting = on;
        draw_switch(control, on, knob_seconds);
        apply(on);
    });
}

// Channel "12" shows the language button at -200 and the return button at 200; "5" has the log-off
// button in the language button's place. On other channels the return button stands alone at 0.
void MySetting::lay_out_for_channel() {
    const std::string& channel = state().StrPlatformID;
    if (channel == "5" || channel == "12")
        place(channel == "5" ? btn_logOff : btn_setLanguage, -pair_x);
    place(btn_returnGame, channel == "5" || channel == "12" ? pair_x : 0);
}

// Swaps the lobby's buttons for those of a match. Against the computer or in the lucky target mode
// there is no restart, and the other two stand at -200 and 200; otherwise they move out to -360
// and 360 to leave room for it.
void MySetting::setInGame() {
    m_bIsInGame = true;
    for (const auto* button : {&btn_setLanguage, &btn_returnGame, &btn_logOff})
        button->set_active(false);
    const bool may_restart = !state().against_computer() && state().nGameMode != GameModeLuckyTarget;
    btn_restart.set_active(may_restart);
    place(btn_goHall, may_restart ? -outer_x : -pair_x);
    place(btn_return, may_restart ? outer_x : pair_x);
}

void MySetting::MakeSureLanguage() {
    const std::string code = LanguageManager::GetMylangeuageData();
    // Any code other than "CN" and "CNT" falls to 2, the English button.
    const std::size_t current = code == "CN" ? 0 : code == "CNT" ? 1 : 2;
    for (std::size_t i = 0; i < language_buttons.size(); ++i)
        spr_languageSet->at(language_buttons[i]).at("spr_select").set_active(i == current);
}

void MySetting::SetLanguageByIndex(int nIndex) {
    // Only notes the choice, before the dialog opens; the language is not switched here.
    state().m_nWillChangeLanguage = nIndex;
    HallUIManager::Instance()->GetUI("DialogSwitchLanguage");
}

void MySetting::OnSetLanguageClick() {
    spr_normalSet.set_active(false);
    spr_languageSet.set_active(true);
}

void MySetting::OnGameInfoClick() {
    if (m_bIsInGame)
        UIManager::Instance()->GetUI("panel_help");
    else
        HallUIManager::Instance()->GetUI("panel_help");
}

void MySetting::OnLogOffClick() {
    // Outside the lobby there is nothing to open the dialog over, so the tap does nothing.
    if (HallUIManager* lobby = HallUIManager::Instance())
        HallUIManager::LoadPrefebs("UI/DialogLogOff", lobby->object());
}

void MySetting::OnGoHomeClick() {
    // During a match the cue is shown again before the panel goes.
    if (m_bIsInGame)
        UIManager::Instance()->SetCueShow(true);
    object().destroy();
}

void MySetting::OnGoHallClick() {
    const int mode = state().nGameMode;
    const bool lucky = mode == GameModeLuckyTarget;
    // The first match wins, so a game against the computer gets its own question whatever its
    // mode. Modes with no question leave at once.
    const char* question = state().against_computer()  ? "100245"
                           : mode == GameModeChallenge ? "100246"
                           : lucky                     ? "100247"
                                                       : nullptr;
    if (!question)
        return return_to_lobby(GameModeNone);
    // Closes this panel before the question opens. What follows uses only locals and the table's
    // manager, not members of the panel.
    OnGoHomeClick();
    UIManager::Instance()->showExitGamePrompt(text_of("100233"), text_of(question), text_of("100251"),
                                              text_of(lucky ? "100252" : "100250"));
}

void MySetting::OnRestartClick() {
    // Only a challenge asks before restarting; other modes restart straight away.
    if (state().nGameMode != GameModeChallenge)
        return OnRestartSureClick();
    OnGoHomeClick();
    // OnRestartSureClick is passed without an object, so the prompt can still call it after this
    // panel is destroyed.
    UIManager::Instance()->showRestartGamePrompt(text_of("100233"), text_of("100248"), text_of("100249"),
                                                 text_of("100250"), OnRestartSureClick, false);
}

void MySetting::OnRestartSureClick() {
    UIManager::Instance()->restartGame();
}

} // namespace game
