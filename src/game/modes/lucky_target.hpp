#pragma once

#include "game/table/table_screens.hpp"

namespace game {

/// The lucky target's welcome, information and failure views. It is hidden between them, never destroyed.
class DialogLuckyTraget : public Behaviour {
public:
    /// The flags are the tiers just paid: gold, ticket and diamonds. A success shows the reward pop-up instead.
    void setShowInfo(LuckyTargetPromptType nType, bool bReward0, bool bReward1, bool bReward2, bool bForInfo);

private:
    void on_create() override;
    void show_welcome(bool for_info);
    void show_failure();
    void show_success(const std::array<bool, 3>& paid) const;
    void play_or_pay();
    void replay();
    void close() const;
    void return_to_table() const;

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<SceneObject> panel_welcome{this, "panel_welcome"};
    Field<ui::Button> btn_challenge{this, "btn_challenge"};
    Field<ui::Button> btn_videoChallenge{this, "btn_videoChallenge"};
    Field<ui::Button> btn_goHall0{this, "btn_goHall0"};
    Field<ui::Button> btn_returnGame{this, "btn_returnGame"};
    Field<ui::Text> text_challengeInfo{this, "text_challengeInfo"};
    Field<SceneObject> spr_challengeCost{this, "spr_challengeCost"};
    Field<ui::Text> text_challenge{this, "text_challenge"};
    FieldList<SceneObject> list_gotReward{this, "list_gotReward"};
    Field<SceneObject> panel_failed{this, "panel_failed"};
    Field<ui::Text> text_leaveRewardCount{this, "text_leaveRewardCount"};
    Field<ui::Button> btn_rechallenge{this, "btn_rechallenge"};
    Field<ui::Button> btn_goHall1{this, "btn_goHall1"}; ///< the video, whatever its name says
    FieldList<ui::Text> TextAry{this, "TextAry"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
    bool for_info_ = false;
};

} // namespace game
