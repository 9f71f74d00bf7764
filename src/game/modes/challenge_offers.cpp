/*
 * Drives the two paid offers of a challenge: more shots after the last one, and a longer aim line.
 * Both take either diamonds or a video, and report back through actions that the opener supplies
 * after fetching the dialog. A failed payment shows a message and leaves the dialog open, while an
 * accepted or closed offer destroys it.
 */
#include "game/modes/challenge_offers.hpp"

#include "framework/pool_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/modes/challenge_bar.hpp"
#include "game/modes/pay_diamonds.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(DialogCanRelive);
REGISTER_BEHAVIOUR(DialogSuperLine);

namespace {

constexpr int relive_cost = 5; // diamonds

} // namespace

void DialogCanRelive::on_create() {
    btn_close->on_click(this, &DialogCanRelive::give_up);
    btn_giveUp->on_click(this, [this] { ADSDK::ShowVideo(this, &DialogCanRelive::relive); });
    btn_continue->on_click(this, &DialogCanRelive::pay);
    set_text_ids(TextAry, {"100491", "100492", "100493", "100252", "100252"});
    text_price->set_text(fmt::format("×{}", relive_cost));
    fit_to_long_screen(object());
}

void DialogCanRelive::pay() {
    if (pay_diamonds(relive_cost))
        relive();
    else
        UIManager::Instance()->showPrompt(text_of("100504"), true);
}

// The opener must have set on_relive by now; ShootCountReduce does so as soon as it has the
// dialog. Paying and the video both end here.
void DialogCanRelive::relive() {
    on_relive();
    object().destroy();
}

// Closing the dialog is what loses the stage, as the last shot itself left the frame undecided.
void DialogCanRelive::give_up() {
    decide_frame(false);
    object().destroy();
}

void DialogSuperLine::OnPanelCreated() {
    PanelBase::OnPanelCreated();
    // The buttons wait for SetShowInfo, which stores the actions and connects the clicks before a
    // press can matter.
    enable_buttons(false);
    spr_select.set_active(state().g_bNoLongerShowVideoLine);
    text_price->set_text(fmt::format("×{}", m_nCostDiamond));
    fit_to_long_screen(object());
}

void DialogSuperLine::enable_buttons(bool enabled) const {
    for (const auto* button : {&btn_close, &btn_diamond, &btn_video, &btn_noLongerShow})
        (*button)->set_interactable(enabled);
}

void DialogSuperLine::SetShowInfo(Action act_back, Action act_cancle) {
    actionBack = std::move(act_back);
    actionCancle = std::move(act_cancle);
    enable_buttons(true);
    btn_close->on_click(this, [this] { close_with(actionCancle); });
    btn_diamond->on_click(this, &DialogSuperLine::DiamondCallBack);
    // The video leads to the same action as a payment, without touching the diamonds.
    btn_video->on_click(this, [this] { ADSDK::ShowVideo(this, [this] { close_with(actionBack); }); });
    btn_noLongerShow->on_click(this, &DialogSuperLine::toggle_offer);
}

void DialogSuperLine::DiamondCallBack() {
    if (pay_diamonds(m_nCostDiamond))
        return close_with(actionBack);
    PoolManager::TipsLife(object(), text_of("100243"));
    log::info("DiamondCallBack:{}", text_of("100243"));
}

void DialogSuperLine::toggle_offer() const {
    // A reference, so the flip changes the shared state itself and the next dialog opens with the
    // same mark.
    bool& declined = state().g_bNoLongerShowVideoLine;
    declined = !declined;
    spr_select.set_active(declined);
}

// The action is a member of this dialog passed by reference, so it runs before the object is
// destroyed. An empty one is skipped and the dialog still closes.
void DialogSuperLine::close_with(const Action& action) {
    if (action)
        action();
    object().destroy();
}

} // namespace game
