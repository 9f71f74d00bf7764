#pragma once

#include "game/match/result_screen.hpp"

/// The result screens of every mode but the ranked one.
namespace game {

/// The win screen, which also ends a two-player series. Its video pays the gold once more.
class CongratulationWin : public ResultScreen {
public:
    CongratulationWin();

    void setRewardInfo(int nRewardGold, int nRewardExp, int nRewardTicket, int nRewardEnergy);

private:
    void on_create() override;
    void on_start() override;
    void show_series();
    void OnNextStage() override;
    void GetVideoReward() override;

    RewardRows rewards_{this};
    Field<ui::Image> spr_title{this, "spr_title"};
    Field<ui::Text> text_gameType{this, "text_gameType"};
    Field<SceneObject> obj_scoreBg{this, "obj_scoreBg"};
    Field<ui::Text> text_leftWinCount{this, "text_leftWinCount"};
    Field<ui::Text> text_rightWinCount{this, "text_rightWinCount"};
    int gold_ = 0;
};

/// The defeat screen. Its video pays the entry fee back.
class failedLose : public ResultScreen {
public:
    failedLose();

private:
    void on_create() override;
    void on_start() override;
    void OnNextStage() override;
    void GetVideoReward() override;

    Field<ui::Text> text_gameType{this, "text_gameType"};
};

/// The winner of one frame of a two-player series, and the score so far.
class LocalDoubleResult : public Behaviour {
public:
    /// 1 is the left player, 2 the right.
    void SetWinnerID(int nid);

private:
    void on_create() override;
    void on_start() override;
    void OnExitGameClick();
    void OnNextClick();

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_exitGame{this, "btn_exitGame"};
    Field<ui::Button> btn_nextGame{this, "btn_nextGame"};
    Field<ui::Text> text_winPlayer{this, "text_winPlayer"};
    Field<ui::Text> text_leftWinCount{this, "text_leftWinCount"};
    Field<ui::Text> text_rightWinCount{this, "text_rightWinCount"};
    FieldList<SceneObject> obj_winnerMark{this, "obj_winnerMark"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
};

} // namespace game
