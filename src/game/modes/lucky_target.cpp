/*
 * Controls the lucky target's dialog, and the top bar that opens it for information. setShowInfo
 * is the entry: it hides the cue, then shows the welcome or failure panel, or hides the dialog and
 * hands a success to the reward pop-up. From there the player returns to the table, leaves for the
 * hall, or gets another shot by diamonds or video. The day's shot count and paid tiers live in the
 * shared game state and decide which buttons appear.
 */
#include "game/modes/lucky_target.hpp"

#include "engine/core/text_format.hpp"
#include "framework/pool_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/modes/pay_diamonds.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(DialogLuckyTraget);

namespace {

// The tiers are paid in this order, so a plain count says which ones are won. The same numbers
// index the flags and the reward list.
constexpr int gold_tier = 0, ticket_tier = 1, diamond_tier = 2, tier_count = 3;

/// The mode's top bar, which shows the three prizes.
class LuckyTargetTop : public Behaviour {
    void on_create() override {
        btn_moreInfo->on_click(this, [] { UIManager::Instance()->ShowLuckyTargetInfo(); });
        set_letterings(ImageAry, {"spr_property_3", "Luckspr_title"});
    }

    Field<ui::Button> btn_moreInfo{this, "btn_moreInfo"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
};
REGISTER_BEHAVIOUR(LuckyTargetTop);

Vec3 usual_scale() {
    return state().g_bIsLongScreen ? Tuning::g_vec3LongScreenScale : Vec3(1);
}

} // namespace

void DialogLuckyTraget::on_create() {
    // The flag is read at the click, not when connecting, so one handler serves both uses of the
    // same dialog.
    btn_close->on_click(this, [this] { for_info_ ? return_to_table() : UIManager::GoHall(); });
    for (ui::Button* button : {btn_challenge.get(), btn_rechallenge.get()})
        button->on_click(this, &DialogLuckyTraget::play_or_pay);
    for (ui::Button* button : {btn_videoChallenge.get(), btn_goHall1.get()})
        button->on_click(this, [this] { ADSDK::ShowVideo(this, &DialogLuckyTraget::replay); });
    btn_returnGame->on_click(this, &DialogLuckyTraget::return_to_table);
    btn_goHall0->on_click(this, UIManager::GoHall);
}

void DialogLuckyTraget::setShowInfo(LuckyTargetPromptType nType, bool bReward0, bool bReward1, bool bReward2,
                                    bool bForInfo) {
    set_text_ids(TextAry, {"100299", "100300", "100301", "100357", "100358", "100359", "100360", "", "100362", "100363",
                           "100364", "100160", "100374", "100374", "100374", "100301"});
    set_letterings(ImageAry, {"spr_property_3"});
    // The cue stays hidden while the dialog is up, and return_to_table shows it again. A view
    // closed some other way would leave it hidden.
    UIManager::Instance()->SetCueShow(false);
    for_info_ = bForInfo;
    panel_welcome.set_active(nType == LuckyTargetPromptType::Welcome);
    panel_failed.set_active(nType == LuckyTargetPromptType::Failure);
    switch (nType) {
    case LuckyTargetPromptType::Welcome: return show_welcome(bForInfo);
    case LuckyTargetPromptType::Success: return show_success({bReward0, bReward1, bReward2});
    case LuckyTargetPromptType::Failure: return show_failure();
    }
}

void DialogLuckyTraget::show_welcome(bool for_info) {
    const GameManager& game = state();
    const int tiers_paid = game.g_nTodayLuckyShootGetReawrdCount;
    const bool all_won = tiers_paid >= tier_count;
    // A further try costs something once the day's shots are used up, unless all prizes are won
    // and there is nothing left to play for.
    const bool costs = !all_won && game.g_nTodayLuckyShootCount <= 0;
    object().set_scale(usual_scale());
    // With prizes left, the information view offers just the way back to the table. Otherwise the
    // challenge button stays, joined by the video when a try costs and videos are enabled. Once
    // all is won, the hall button replaces both.
    btn_challenge.set_active(!for_info && !all_won);
    btn_videoChallenge.set_active(!for_info && costs && game.g_bIsNeedVideoAd);
    btn_goHall0.set_active(all_won);
    btn_returnGame.set_active(for_info);
    spr_challengeCost.set_active(costs);
    if (all_won)
        text_challengeInfo->set_text_id("100302");
    if (costs)
        text_challenge->set_text_id("100303");
    // With two tiers paid, marks 0 and 1 are shown and mark 2 is hidden.
    for (int tier = 0; tier < list_gotReward.size(); ++tier)
        list_gotReward[tier]->set_active(tier < tiers_paid);
}

void DialogLuckyTraget::show_failure() {
    object().set_scale(usual_scale() * Tuning::g_vec3LongScreenScale);
    btn_goHall1.set_active(state().g_bIsNeedVideoAd);
    // The text shows the prizes still open: with one tier paid it is 3 - 1 = 2.
    text_leaveRewardCount->set_text(
        engine::format_text(text_of("100361"), tier_count - state().g_nTodayLuckyShootGetReawrdCount));
}

void DialogLuckyTraget::show_success(const std::array<bool, 3>& paid) const {
    const auto amount = [&](int tier) {
        // The amounts sit at the odd places of the list, so tiers 0, 1 and 2 read entries 1, 3 and
        // 5. An unpaid tier shows as 0.
        return paid.at(static_cast<std::size_t>(tier)) ? Tuning::list_luckyShootTargetReward[2 * tier + 1] : 0;
    };
    // A success has no panel of its own here. The dialog makes way for the pop-up, and closing
    // that restarts the game.
    object().set_active(false);
    UIManager& screen = *UIManager::Instance();
    screen.ShowLuckyTargetReward(amount(gold_tier), amount(ticket_tier), amount(diamond_tier),
                                 guarded(&screen, &UIManager::restartGame));
    // The layout moves on when the last tier is paid. OnLoadLuckyPosition brings an index past the
    // end back to 0.
    if (paid[diamond_tier])
        state().getLuckyTargetIndex += 1;
}

// A shot still in hand costs nothing and simply closes the dialog. Payment is tried when there is
// none, and a refusal leaves the dialog open with a tip.
void DialogLuckyTraget::play_or_pay() {
    if (state().g_nTodayLuckyShootCount > 0)
        close();
    else if (pay_diamonds(Tuning::g_nReplayLuckyShootCost))
        replay();
    else
        PoolManager::TipsLife(object(), text_of("100243"));
}

void DialogLuckyTraget::replay() {
    // The shot must be credited before close(), which checks the count and would hide the
    // controller at 0. The replay flag is likewise set before the restart, for a video as well as
    // for diamonds.
    state().g_nTodayLuckyShootCount = 1;
    close();
    state().g_bIsUseDiamondReplay = true;
    UIManager::Instance()->restartGame();
}

// Unlike return_to_table alone, this also checks for a remaining shot. The information view skips
// that check, as it changes nothing about the count.
void DialogLuckyTraget::close() const {
    return_to_table();
    UIManager::Instance()->CheckLuckyTargetCanShoot();
}

void DialogLuckyTraget::return_to_table() const {
    UIManager::Instance()->SetCueShow(true);
    object().set_active(false);
}

} // namespace game
