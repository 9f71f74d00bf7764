// The screens that open over the lobby.
#include "game/lobby/dialog_prompt.hpp"
#include "game/lobby/energy.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/shop/my_bag.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

// The path also goes in as open_template's last argument, whereas GetUI passes the bare name
// there.
SceneObject* HallUIManager::LoadPrefebs(const std::string& name, SceneObject& getTransform) {
    return open_template(name, getTransform, name);
}

// GetUI("panel_bag") loads "UI/panel_bag" under the lobby but passes plain "panel_bag" as the last
// argument; checkNeedShowSign looks for the sign-in screen by such a bare name. The canvas number
// is ignored.
SceneObject* HallUIManager::GetUI(const std::string& name, int) {
    return open_template("UI/" + name, object(), name);
}

// An empty text still opens the dialog and only skips setPromptInfo, so a caller cannot use it to
// mean "show nothing".
void HallUIManager::showPrompt(const std::string& strShowInfo, bool bOnlyOneBtn, int nPromptFontSize, bool bNeedExit) {
    auto& dialog = GetUI("DialogPrompt")->need<DialogPrompt>();
    if (!strShowInfo.empty())
        dialog.setPromptInfo(strShowInfo, bOnlyOneBtn, nPromptFontSize, bNeedExit);
}

void HallUIManager::showPromptWithTitle(const std::string& strTitle, const std::string& strShowInfo, bool bOnlyOneBtn,
                                        int nPromptFontSize) {
    auto& dialog = GetUI("DialogPrompt")->need<DialogPrompt>();
    if (!strShowInfo.empty())
        dialog.setPromptInfo(strTitle, strShowInfo, bOnlyOneBtn, nPromptFontSize, 0);
}

// The shop has to be open before its mode can be set, since the mode belongs to the MyShop on the
// screen GetUI returns.
void HallUIManager::OnGoldClick() {
    GetUI("panel_shop")->need<MyShop>().SetShopNowShowMode(MyShop::GoldPacks);
}

void HallUIManager::OnDiamondClick() {
    GetUI("panel_shop")->need<MyShop>().SetShopNowShowMode(MyShop::DiamondPacks);
}

void HallUIManager::ShowBagInfo(int nShowIndex) {
    GetUI("panel_bag")->need<MyBag>().showSelectInfo(nShowIndex);
}

// With full energy the tap does nothing, as there is nothing to buy.
void HallUIManager::OnEnergyClick() {
    if (!EnergyClock::full())
        GetUI("DialogBuyEnergy");
}

void HallUIManager::bind_screen_buttons() {
    using Buttons = std::initializer_list<ui::Button*>;
    // Takes a list because the home, level and match headers carry their own copies of the gold,
    // diamond and settings buttons, which must act alike.
    const auto bind = [this](Buttons buttons, auto handler) {
        for (ui::Button* button : buttons)
            button->on_click(this, handler);
    };
    // The returned handler keeps the bare pointer, not a copy of the text. String literals live as
    // long as the program, but a pointer into a temporary std::string would dangle by the time of
    // the tap.
    const auto opens = [this](const char* screen) { return [this, screen] { GetUI(screen); }; };
    bind({btnHead}, opens("panel_playerInfo"));
    bind({btn_myGetCode}, opens("DialogGetCode"));
    bind({btnSetting, btnLevelSetting, btnMatchSetting}, opens("panel_setting"));
    bind({btn_activite}, opens("panel_help"));
    bind({btn_luckyTurn}, opens("panel_luckyTurn"));
    bind({btn_dailySign}, opens("panel_dailySign"));
    bind({btn_showLevelReward}, &HallUIManager::OnShowLevelRewardClick);
    bind({btnShop, btnBill}, &HallUIManager::OnShopClick);
    bind({btnGold, btnLevelGold, btnMatchLevelGold}, &HallUIManager::OnGoldClick);
    bind({btnDiamond, btnLevelDiamond, btnMatchLevelDiamond}, &HallUIManager::OnDiamondClick);
    // btnEnergy is bound as a MyEnergyShow, so the button is fetched from the object that carries
    // it.
    bind({btnEnergy.object().get<ui::Button>()}, &HallUIManager::OnEnergyClick);
    bind({btnBilliardRoom}, &HallUIManager::OnBilliardRoomClick);
    // spr_cue is only an image, so the button is looked up from it with get_above. Tapping the cue
    // thus opens the bag at index 0, just as btn_myCueBag does.
    bind({spr_cue.object().get_above<ui::Button>(), btn_myCueBag}, [this] { ShowBagInfo(0); });
    bind({btn_myDecorateBag}, [this] { ShowBagInfo(1); });
    bind({btn_videoCue, btn_selectLevelVideoCue}, &HallUIManager::ShowVideoCuePage);
}

void HallUIManager::listen_to_hooks() {
    ScreenHooks& hooks = state().hooks;
    hooks.currencies_changed(this, &HallUIManager::updateProperty);
    hooks.equipment_changed(this, &HallUIManager::refreshMyCueImg);
    // A new level may bring a gift, so the mark on the level reward button is checked again along
    // with the number.
    hooks.account_level_rose(this, [this] {
        updatePlayerLevel();
        CheckLevelNewPointShow();
    });
    // Both bought and restored diamonds get the reward pop-up. A restored purchase of 60 also gets
    // a prompt whose text ends in "60".
    hooks.diamonds_bought(this, [this](int count, bool restored) {
        GetReward::show(object(), static_cast<int>(AwardType::diamond), count);
        if (restored)
            showPrompt(text_of("100503") + std::to_string(count), true);
    });
}

} // namespace game
