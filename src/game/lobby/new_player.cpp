/*
 * Runs the welcome offer, shown by the lobby while CanGetRealNameReward is set. Taking it opens a
 * reward pop-up, hands over the cues, clears the flag and destroys the window; closing the pop-up
 * then leads on to the daily sign-in.
 */
#include "framework/game_model.hpp"
#include "framework/panel_base.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"

namespace Billiard {

using namespace game;

namespace {

/// Offers a new player the starting purse, and a fine cue for a day.
class NewPlayerRewardWindow : public PanelBase {
    static constexpr int lent_hours = 24;

    void OnPanelCreated() override {
        PanelBase::OnPanelCreated();
        set_letterings(ImageAry, {"spr_NewPlayerRewardTitle"});
        // Closing only hides the window and leaves CanGetRealNameReward set, so
        // ShowNewPlayerPackage can bring it back.
        CLoseBtn->on_click(this, [this] { object().set_active(false); });
        GetAwardBtn->on_click(this, &NewPlayerRewardWindow::GetNewPlayerReward);
    }

    void GetNewPlayerReward() {
        HallUIManager& lobby = *HallUIManager::Instance();
        const Item gift{AwardType::cue, Tuning::m_nNewPlayerPackageCueIndex};
        // The amounts are what every player starts with, so they are only shown.
        GetReward& pop_up = GetReward::open(*world().find("MyCanvas"));
        pop_up.StartSetRewardInfoDic(
            {{AwardType::gold, 50000}, {AwardType::diamond, 10}, {AwardType::bill, 50000}, {AwardType::cue, 1}},
            {{AwardType::cue, gift.id()}});
        // The sign-in waits for the pop-up to close, so that the two do not open over each other.
        pop_up.act_afterClose = guarded(&lobby, &HallUIManager::checkNeedShowSign);

        // Besides giving the plain cue, this records that the gift was taken:
        // GetNewPlayerPackageCue tests ownership of cue 0.
        Item{AwardType::cue, 0}.grant();
        gift.lend(lent_hours, 0);
        gift.equip();
        // Read after lend(), so the flag is false while the loan runs.
        state().g_nNewPlayerPackageCueOver = !gift.lent();
        GameModel::Instance().CanGetRealNameReward = false;
        if (gift.lent())
            lobby.SetVideoCueNotShow();
        object().destroy();
    }

    Field<ui::Button> CLoseBtn{this, "CLoseBtn"};
    Field<ui::Button> GetAwardBtn{this, "GetAwardBtn"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
};
REGISTER_BEHAVIOUR(NewPlayerRewardWindow);

} // namespace

} // namespace Billiard
