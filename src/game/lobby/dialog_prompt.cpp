/*
 * Runs one message box for many questions by showing a chosen subset of its six buttons.
 * `on_create` binds each button to a default handler, then a set-up operation fills in the words,
 * picks the buttons and may replace handlers or store an action. Every handler bound here except
 * the two quitting ones destroys the dialog.
 */
#include "game/lobby/dialog_prompt.hpp"

#include "engine/storage/preferences.hpp"
#include "framework/game_model.hpp"
#include "game/account/privacy.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/rank_ladder.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(DialogPrompt);

namespace {

constexpr int left_aligned = 3;

void reword(ui::Text& element, const std::string& text) {
    if (!text.empty())
        element.set_text(text);
}

ui::Text& label_of(const ui::Button& button) {
    return *button.object().get_below<ui::Text>();
}

} // namespace

void DialogPrompt::on_create() {
    // These three share one handler, so a plain message can be dismissed by any of them that is
    // shown.
    for (ui::Button* button : {btn_close.get(), btn_returnGame.get(), btn_sure.get()})
        button->on_click(this, &DialogPrompt::OnReturnClick);
    btn_exitGame->on_click(this, &DialogPrompt::OnExitGameClick);
    btn_restart->on_click(this, &DialogPrompt::OnSureAction);
    // The confirmed action waits for the video's callback instead of running on the tap.
    btn_video->on_click(this, [this] { ADSDK::ShowVideo(this, &DialogPrompt::OnSureAction); });
    set_text_ids(TextAry, {"100368", "", "100370", "100371", "100372", "100373"});
    fit_to_long_screen(object());
}

void DialogPrompt::word(Text title, Text info) const {
    reword(*text_title, title);
    reword(*text_info, info);
}

// Sets all six buttons, hiding those not listed, so a later call fully replaces an earlier choice.
void DialogPrompt::show_only(std::initializer_list<const ui::Button*> buttons) const {
    for (const auto* field : {&btn_close, &btn_exitGame, &btn_returnGame, &btn_sure, &btn_restart, &btn_video})
        field->set_active(std::ranges::count(buttons, field->get()) > 0);
}

void DialogPrompt::setPromptInfo(Text strShow, bool bOnlyOneBtn, int nPromptFontSize, bool bNeedExit) {
    // The empty title keeps the usual one. With `bNeedExit` the choice of buttons is left to
    // `block`.
    setPromptInfo("", strShow, bOnlyOneBtn && !bNeedExit, nPromptFontSize, 0);
    if (bNeedExit)
        block();
}

void DialogPrompt::setPromptInfo(Text strTitle, Text strShow, bool bOnlyOneBtn, int nPromptFontSize, int alignment) {
    word(strTitle, strShow);
    text_info->font_size = static_cast<float>(nPromptFontSize);
    if (alignment == left_aligned)
        text_info->align = {0, 0.5f};
    if (bOnlyOneBtn)
        show_only({btn_close, btn_sure});
}

// The handlers from `on_create` must be cleared first: a button can hold several, and the old ones
// would still leave the match or close the dialog.
void DialogPrompt::block() {
    show_only({btn_exitGame, btn_returnGame});
    btn_exitGame->on_click.clear();
    btn_exitGame->on_click(this, [] { world().request_quit(); });
    btn_returnGame->on_click.clear();
    btn_returnGame->on_click(this, &DialogPrompt::ChangeAccount);
    label_of(*btn_returnGame).set_text_id("100514");
    if (MyShop* shop = MyShop::Instance())
        shop->OnGoHomeClick();
}

void DialogPrompt::ChangeAccount() {
    engine::preferences().clear();
    // Has to follow the clearing, which would otherwise wipe the consent just stored.
    store_privacy_consent();
    HallUIManager::Instance()->GetUI("DialogRealName");
    object().destroy();
}

void DialogPrompt::SetSureExit(Text strTitle, Text strShowInfo, Text strSure, Text strCancle) {
    if (state().against_computer())
        state().g_nNowWinStreak = 0;
    word(strTitle, strShowInfo);
    reword(label_of(*btn_exitGame), strSure);
    reword(label_of(*btn_returnGame), strCancle);
    show_only({btn_exitGame, btn_returnGame});
}

void DialogPrompt::SetSureRestart(Text strTitle, Text strShowInfo, Text strSure, Text strCancle, Action act_Sure,
                                  bool bShowVideo) {
    word(strTitle, strShowInfo);
    reword(label_of(*btn_restart), strSure);
    reword(label_of(*btn_returnGame), strCancle);
    // Kept until `OnSureAction`, which either the restart button or the finished video reaches.
    sureAction = std::move(act_Sure);
    show_only({bShowVideo ? btn_video : btn_restart, btn_returnGame});
}

void DialogPrompt::SetRewardPrompt(int getRewardCount, Text strTitle, Text strShowInfo) {
    word(strTitle, strShowInfo);
    show_only({btn_close, btn_sure});
    spr_rewardBg.set_active(true);
    text_reward->set_number(getRewardCount);
}

// The action runs after the dialog is told to go, so it may open another one. `sureAction` is
// still read after `destroy`, which therefore must not free this component at once.
void DialogPrompt::OnSureAction() {
    object().destroy();
    if (sureAction)
        sureAction();
}

void DialogPrompt::OnReturnClick() {
    object().destroy();
    state().g_bCanEnterGame = true;
    // The same dialog serves the table and the lobby, so either manager may be absent.
    if (UIManager* table = UIManager::Instance())
        table->SetCueShow(true);
    if (HallUIManager* lobby = HallUIManager::Instance(); lobby && Billiard::GameModel::Instance().CanGetRealNameReward)
        lobby->GetNewPlayerPackageCue();
}

// Leaving an undecided ranked match counts as a loss; once it is over, nothing more is charged to
// the ladder here.
void DialogPrompt::OnExitGameClick() {
    // The match may have been decided, and paid for, while the dialog was open.
    if (state().nGameMode == GameModeRank && !state().match_over())
        RankLadder::lose();
    return_to_lobby(GameModeNone);
}

} // namespace game
