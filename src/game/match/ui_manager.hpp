#pragma once

#include "game/prelude.hpp"

namespace game {

class MyShootSide;
class myNewSlider;
enum class LuckyTargetPromptType;

/// A line of the lucky-target layouts: the x and z of the cue ball, of the object ball and of the target. Any further
/// fields are ignored.
std::optional<std::array<float, 6>> parse_lucky_layout(std::string_view line);

/// The screen of the play scene: it fits the display to the mode and the device, and opens pop-ups and dialogs.
class UIManager : public Behaviour {
public:
    static Ref<UIManager> Instance() { return instance; }

    Field<SceneObject> obj_PotedBallsGUI{this, "obj_PotedBallsGUI"};
    Field<SceneObject> obj_gameTitleBg{this, "obj_gameTitleBg"};
    Field<SceneObject> obj_rivalGameInfo{this, "obj_rivalGameInfo"};
    Field<myNewSlider> spr_myNewSlider{this, "spr_myNewSlider"};
    std::vector<Vec2> g_listHolePosInScreen; ///< from the centre of the canvas
    bool m_bIsShowCueSpecial = true;
    bool m_bIsShowHightRate = false; ///< this shot has had its praise

    /// Opens "UI/" + name over the table.
    SceneObject* GetUI(const std::string& name, int nCanvas = 0);
    static SceneObject* LoadPrefebs(const std::string& name, SceneObject& getTransform);
    static Vec2 WorldPointToScreenPoint(Vec3 worldPoint) { return world().view().to_screen(worldPoint); }
    static Vec3 ScreenPointToWorldPoint(Vec2 screenPoint, float planeZ) {
        return world().view().to_world({screenPoint, planeZ});
    }

    void refreshTitle();
    void SetPowerShootOnLeft(bool bIsLeft);
    void controllerShow(bool bIsShow);
    /// Shows or hides the effect on the cue.
    void SetCueShow(bool bShow);
    void ShowShootPointSelect();
    void HideShootPointSelect(Vec3 point);
    void ResumePlusSide();

    /// Opens a banner over the table, and below any dialog.
    SceneObject& pop_up(const std::string& path) const { return *LoadPrefebs(path, *obj_popUps); }
    void ShowHoleRate(int nIndex, int nShowType);
    void ShowHighRate(int nType);
    void ShowConnectingCount(int nCount);
    // Hooks for which the screen has nothing to show.
    void ShowNowAISearchState(bool) const {}
    void ShowNowAIActionState(bool) const {}
    void ShowAIActionState(bool) const {}
    void ShowAnglePlus(float, float) const {}
    void ShowPowerPlus(float, float, float) const {}
    void OnShowWin() const {}
    void OnShowLose() const {}
    void OnSureTargetBallID() const {}
    void showLeftTimeLimit(int nTime) { show_time_limit(*spr_leftTimeLimit, *txt_leftTimeLimit, nTime); }
    void showRightTimeLimit(int nTime) { show_time_limit(*spr_righttTimeLimit, *txt_rightTimeLimit, nTime); }
    void hideLeftTimeLimit() { spr_leftTimeLimit.set_active(false); }
    void hideRightTimeLimit() { spr_righttTimeLimit.set_active(false); }

    // ui_manager_dialogs.cpp
    void showPrompt(const std::string& strShowInfo, bool bOnlyOneBtn, int nPromptFontSize = 55, bool bNeedExit = false);
    void showExitGamePrompt(const std::string& strTitle, const std::string& strShowInfo, const std::string& strSure,
                            const std::string& strCancle);
    void showRestartGamePrompt(const std::string& strTitle, const std::string& strShowInfo, const std::string& strSure,
                               const std::string& strCancle, Action act_sure, bool bShowVideo);
    void OnSetting();
    /// Plays the same mode again; a challenge costs one energy.
    void restartGame();
    static void GoHall();

    // ui_manager_lucky.cpp
    /// Reads the layout in use into the state's three lucky-target positions.
    void OnLoadLuckyPosition();
    void report_no_layouts();
    /// The flags are the tiers just paid: gold, ticket and diamonds.
    void ShowLuckyTargetPrompt(LuckyTargetPromptType nType, bool bShowReard0, bool bShowReard1, bool bShowReard2);
    void ShowLuckyTargetInfo();
    /// Only shows the amounts.
    void ShowLuckyTargetReward(int nGold, int nTicket, int nDiamond, Action OnGetRewardClick);
    void CheckLuckyTargetCanShoot();

private:
    void on_create() override;
    void on_start() override;
    void adapt_to_mode();
    void adapt_to_device();
    void listen_to_hooks();
    void listen_to_lucky_target();
    std::array<SceneObject*, 4> top_objects() const;
    static void draw_opponents_cue();
    static void show_time_limit(SceneObject& badge, ui::Text& number, int seconds);

    static inline Ref<UIManager> instance;
    Field<ui::Button> btn_setting{this, "btn_setting"};
    Field<ui::Button> btn_selectSide{this, "btn_selectSide"};
    Field<SceneObject> obj_popUps{this, "obj_popUps"};
    Field<SceneObject> spr_shootPoint{this, "spr_shootPoint"};
    Field<SceneObject> panel_showSelectSide{this, "panel_showSelectSide"};
    Field<MyShootSide> m_myShotSideControl{this, "m_myShotSideControl"};
    Field<SceneObject> spr_accurateRotate{this, "spr_accurateRotate"};
    Field<SceneObject> obj_myGameInfo{this, "obj_myGameInfo"};
    Field<ui::Image> spr_myRankLevel{this, "spr_myRankLevel"};
    Field<ui::Image> spr_rivalRankLevel{this, "spr_rivalRankLevel"};
    Field<ui::Text> text_scoreShow{this, "text_scoreShow"};
    Field<SceneObject> spr_leftTimeLimit{this, "spr_leftTimeLimit"};
    Field<ui::Text> txt_leftTimeLimit{this, "txt_leftTimeLimit"};
    Field<SceneObject> spr_righttTimeLimit{this, "spr_righttTimeLimit"};
    Field<ui::Text> txt_rightTimeLimit{this, "txt_rightTimeLimit"};
    Field<SceneObject> obj_challengeGameTop{this, "obj_challengeGameTop"};
    Field<SceneObject> obj_luckyTargetTop{this, "obj_luckyTargetTop"};
    Field<SceneObject> obj_promptLuckyTarget{this, "obj_promptLuckyTarget"};
    Field<SceneObject> obj_stageEditor{this, "obj_stageEditor"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    int nShowLuckyOpenBallRateNeedCount = 0;
};

/// Leaves the table for the lobby, which reopens the panel of `mode` unless that is `GameModeNone`.
void return_to_lobby(int mode);
/// Loads the table afresh, in the same mode.
void play_again();

} // namespace game
