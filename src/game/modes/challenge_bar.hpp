#pragma once

#include "game/prelude.hpp"

namespace game {

/// The top bar of a challenge stage. It keeps the attempt's shots, and makes its two offers.
class ChallengeTopInfo : public Behaviour {
public:
    static int shots_allowed(int stage);

    void SetChallengeNeedShootInCount(int nCount);
    /// Counts a pot. Every object ball is a target.
    bool HideInHoleTargetBall(int ballID);
    bool CheckStageIsWin() const;
    /// Uses up a shot. After the last one it offers the relive, or ends the stage.
    void ShootCountReduce();
    void GetRelive();
    static void PlusAimLength();

private:
    void on_create() override;
    void on_frame() override;
    void introduce_player() const;
    void OnSuperLineClick();
    static void offer_longer_line(Action confirm, Action cancel);
    void play_heart(SceneObject& heart, const char* call_name, float duration);

    Field<ui::Image> spr_head{this, "spr_head"};
    Field<ui::Text> text_name{this, "text_name"};
    Field<ui::Image> spr_myCue{this, "spr_myCue"};
    Field<ui::Text> text_challengeIndex{this, "text_challengeIndex"};
    Field<ui::Text> text_totalShootCount{this, "text_totalShootCount"};
    Field<ui::Text> text_leaveShootCount{this, "text_leaveShootCount"};
    Field<SceneObject> ani_heartNormal{this, "ani_heartNormal"};
    Field<SceneObject> ani_heartBreak{this, "ani_heartBreak"};
    Field<SceneObject> ani_heartPlus{this, "ani_heartPlus"};
    Field<ui::Button> btn_iconSuperLine{this, "btn_iconSuperLine"};
    Field<SceneObject> spr_superLineInUse{this, "spr_superLineInUse"};
    FieldList<ui::Text> TextAry{this, "TextAry"};

    int m_nLeaveShootCount = 0;
    bool m_bCanRelive = true;
    int m_nInHoleBallCount = 0;
    int m_nNeedShootInCount = 0;
};

/// Ends the frame at once for or against the left player, by way of the result check.
void decide_frame(bool won);

} // namespace game
