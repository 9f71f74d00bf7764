#pragma once

#include "game/prelude.hpp"
#include "game/state/items.hpp"

#include <map>

namespace game {

/// The pop-up that shows what the player has just been given. Its fill operations grant nothing.
class GetReward : public Behaviour {
public:
    static constexpr const char* plain_template = "GameAnimations/daochu/gongxihuode";
    static constexpr const char* video_template = "GameAnimations/daochu/rewardCanVideo";

    /// Opens one to be filled; with `video` it offers the reward once more.
    static GetReward& open(SceneObject& parent, bool video = false);
    /// Opens the plain one on a single reward.
    static GetReward& show(SceneObject& parent, int code, int count);

    /// One reward by its code. A lent cue has a duration.
    void setRewardInfo(bool bSingleReward, int nRewardType, int nRewardCount, int nTimeHour, int nTimeMinute);
    /// Gold, one more currency, tickets, and perhaps an extra: an amount or an item's id, and its `AwardType`.
    void setRewardInfo(int nRewardGold, int nRewardType, int nRewardCount, int nRewardTicket,
                       const std::string& nRewardProp, int nPropType);
    /// A slot for each amount, and for each kind of item its id.
    void StartSetRewardInfoDic(const std::map<AwardType, int>& rewards,
                               const std::map<AwardType, std::string>& rewardItemIndex);
    // The venue's two forms, which also grant: venue/rewards.cpp.
    /// The reward of the level that a facility has reached.
    void ShowTwoReawrd(int _stage);
    /// The rewards of a new room.
    void ShowFiveReawrd(int _stage);
    void SetActionClose(Action action) { act_afterClose = std::move(action); }
    /// Closes it, once its hint has appeared.
    void ClickForClose();

    Action act_afterClose;

private:
    void on_create() override;
    void on_frame() override;
    void fill_slot(int slot, const std::string& icon, const std::string& count) const;
    static void line_up(const std::vector<SceneObject*>& shown);
    void offer_to_equip(const Item& item);
    void close();
    void GetRewardNormal();
    void EquipProp();
    void GetVideoReward();

    Field<ui::Image> spr_showClickClose{this, "spr_showClickClose", Need::Optional};
    Field<ui::Button> btn_anywhere{this, "btn_anywhere", Need::Optional};
    FieldList<SceneObject> obj_reward{this, "obj_reward"};
    FieldList<ui::Image> spr_reward{this, "spr_reward"};
    FieldList<ui::Text> txt_reward{this, "txt_reward"};
    Field<ui::Text> text_cueNameAndTime{this, "text_cueNameAndTime"};
    Field<ui::Button> btn_videoReward{this, "btn_videoReward", Need::Optional};
    Field<ui::Button> btn_normalReward{this, "btn_normalReward"};
    Field<ui::Button> btn_equipNow{this, "btn_equipNow", Need::Optional};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};

    bool bCanClose = false;
    bool bIsPlusGold = false;
    std::optional<Item> item_;
    int m_nRewardType = 0;
    int m_nRewardCount = 0;
};

} // namespace game
