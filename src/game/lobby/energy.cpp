/*
 * Shows the energy counter and sells or gives away single points of energy. The counter advances
 * the restore clock every frame and draws the seconds that it returns, while the dialog leads both
 * payment and video to the same grant and follow-up action.
 */
#include "game/lobby/energy.hpp"

#include "framework/pool_manager.hpp"
#include "framework/timer_tools.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(DialogBuyEnergy);
REGISTER_BEHAVIOUR(MyEnergyShow);

namespace {

constexpr Vec3 vec3_textLimitInitPos{-5, 0, 0};
constexpr Vec3 vec3_textRestorePos{-46, 0, 0};
constexpr Colour color_maxEnergy{0.443f, 1, 0.666f, 1};
const Price energy_price{ItemPriceType::Diamond, "10"};

} // namespace

void MyEnergyShow::updateProperty() {
    text_energy->set_number(state().myEnergy);
}

void MyEnergyShow::on_frame() {
    show(EnergyClock::catch_up());
}

// Zero seconds stands for a full store: the timer and plus sign vanish, the text takes its full
// colour and place, and the button is disabled. Any other value shows the countdown.
void MyEnergyShow::show(int seconds_to_next) {
    const bool full = seconds_to_next == 0;
    updateProperty();
    text_energy->colour = full ? color_maxEnergy : Colour{};
    text_limit.object().set_local_position(full ? vec3_textLimitInitPos : vec3_textRestorePos);
    text_limit.object().set_scale(full ? Vec3(1) : Tuning::g_vec3LongScreenScale);
    text_restoreTtime.set_active(!full);
    text_restoreTtime->set_text(TimerTools::TimerIntToString(seconds_to_next, false));
    spr_plus.set_active(!full);
    SetBtnInteractable(!full);
}

void DialogBuyEnergy::on_create() {
    btn_close->on_click(&object(), &SceneObject::destroy);
    btn_buy->on_click(this, &DialogBuyEnergy::OnBuyClick);
    btn_video->on_click(this, &DialogBuyEnergy::ShowVideo);
    // Without video ads the buy button is alone, so it moves to the middle.
    if (!state().g_bIsNeedVideoAd) {
        btn_video.set_active(false);
        btn_buy.object().set_local_x(0);
    }
    fit_to_long_screen(object());
}

void DialogBuyEnergy::on_start() {
    set_text_ids(TextAry, {"100469", "100451", "100452", "100453"});
}

void DialogBuyEnergy::setSureCallBack(Action act_sure) {
    // An empty action leaves an earlier one in place.
    if (act_sure)
        sureAction = std::move(act_sure);
}

// A paid purchase ends in the video's reward, so both ways give one point. A failed payment leaves
// the dialog open under a tip.
void DialogBuyEnergy::OnBuyClick() {
    if (energy_price.pay())
        GetVideoReward();
    else
        PoolManager::TipsLife(object(), text_of(energy_price.shortage_text_id()));
}

void DialogBuyEnergy::ShowVideo() {
    // A full store starts no video.
    if (!EnergyClock::full())
        ADSDK::ShowVideo(this, &DialogBuyEnergy::GetVideoReward);
}

void DialogBuyEnergy::GetVideoReward() {
    grant(AwardType::power, 1);
    object().destroy();
    if (sureAction)
        sureAction();
}

} // namespace game
