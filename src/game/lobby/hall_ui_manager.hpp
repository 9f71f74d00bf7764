#pragma once

#include "game/prelude.hpp"

namespace game {

namespace StringSwitch {
enum class IdAgeCheckResult;
}
class GetReward;
class MyEnergyShow;

/// The lobby, to which every match returns and over which most screens open. Its source is split by topic into the
/// files hall_*.cpp.
class HallUIManager : public Behaviour {
public:
    /// None outside the lobby scene.
    static Ref<HallUIManager> Instance() { return instance; }

    /// A game waits to start behind the lent-cue page or the reward pop-up.
    bool m_bNeedEnterGame = false;
    Field<ui::Image> BgObj{this, "BgObj"};

    // hall_ui_manager.cpp: the opening sequence and the header.
    void updateProperty();
    void updatePlayerLevel();
    void updateMyHead();
    void refreshMyCueImg();
    void CheckLevelNewPointShow();
    void LevelUpPrompt();
    void checkNeedShowSign();
    void GetNewPlayerPackageCue();
    void ShowNewPlayerPackage();
    void SetVideoCueNotShow() { btn_videoCue.set_active(false); }
    bool CheckEnergyFull();
    void onGetBillClick();
    void SetCommentActive(bool bShow);
    void GoRateGameClick() {}
    void GoFightGameClick() {}

    // account/real_name_gate.cpp
    /// Opens what the player meets first: the real-name check, the ban on minors, the welcome gift or the sign-in.
    void greet();
    /// By the stored birth date: 1 adult, 0 minor, -1 when there is none.
    static int GetIDIsAudlt();
    bool IsShowRealName();
    void OpenRealNamePanel();
    static Routine JudgeOpenRealNamePanel();
    void OnGameStart();

    // hall_screens.cpp: opening other screens.
    static SceneObject* LoadPrefebs(const std::string& name, SceneObject& getTransform);
    /// Opens "UI/" + name over the lobby.
    SceneObject* GetUI(const std::string& name, int nCanvas = 0);
    void showPrompt(const std::string& strShowInfo, bool bOnlyOneBtn, int nPromptFontSize = 55, bool bNeedExit = false);
    void showPromptWithTitle(const std::string& strTitle, const std::string& strShowInfo, bool bOnlyOneBtn,
                             int nPromptFontSize);
    void OnShopClick() { GetUI("panel_shop"); }
    void OnGoldClick();
    void OnDiamondClick();
    void ShowBagInfo(int nShowIndex);
    void OnShowLevelRewardClick() { GetUI("panel_levelReward"); }
    void OnEnergyClick();
    void ShowVideoCuePage() { GetUI("VideoFreeCue"); }

    // hall_modes.cpp: the ways to the table.
    void OnVsAIClick();
    void OnVsPlayerClick();
    void OnRankClick();
    void CloseRankWait();
    void OnLevelClick(int nLevel);
    void OnMatchClick(int nLevel);
    /// Sets up a game for a fee, and says whether that can be afforded. If not, it offers the fee for a video, after
    /// which `again` runs, or says that gold is short. It charges nothing.
    bool admit(int mode, int level, int fee, bool video_pays, std::function<void(int)> again);
    /// Starts the game that is set up, after the lent-cue page if that is due.
    void enter_game();
    /// Starts the game that waited, if one did.
    void continue_waiting_game();
    static void ToPlayScene();
    void ShowMatching();
    static bool CheckNeedShowTimeCue();
    static bool CheckNewPackageCueTimeOver();
    void SetBilliardBtnActive(bool bActive);
    void refreshPlayModeNums();
    void ShowVideoForCue(int nIndex);

    // hall_decor.cpp: the venue's room behind the controls.
    void InitRoomData();
    void InitData(int RoomNum, int BgLevel, int TableLevel, int GolfLevel, int BuddyLevel);
    void UpdateRedPoint();
    void OnBilliardRoomClick();
    void open_venue();
    void MoveOut();
    void MoveIn();
    void HideRankWait();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void introduce_player();
    void reopen_panel_for_rematch();
    static void checkTodayIsPass24h();
    /// Looks at a verified minor again: one who has come of age is recorded as adult, and one who has not is barred.
    StringSwitch::IdAgeCheckResult review_minor();

    /// Brings the player's state up to the lobby: prices, the lucky target, lent cues and the wheel.
    static void prepare_state();
    void bind_screen_buttons();
    void listen_to_hooks();

    void bind_mode_buttons();
    void show_room_list(SceneObject& panel, bool shown);
    void OnChallengeClick();
    void OnVsFriendClick();
    void OnFreePracticeClick();

    void LoadLongScreen();
    void fit_controls_to_long_screen();

    static inline Ref<HallUIManager> instance;

    Field<ui::Button> btnHead{this, "btnHead"};
    Field<ui::Image> sprMyHead{this, "sprMyHead"};
    Field<ui::Text> textMyName{this, "textMyName"};
    Field<ui::Button> btn_showLevelReward{this, "btn_showLevelReward"};
    Field<ui::Text> textMyLevel{this, "textMyLevel"};
    Field<ui::Image> spr_experience{this, "spr_experience"};
    Field<ui::Text> textCueName{this, "textCueName"};
    Field<ui::Image> spr_cue{this, "spr_cue"};

    Field<ui::Button> btnGold{this, "btnGold"};
    Field<MyEnergyShow> btnEnergy{this, "btnEnergy"};
    Field<ui::Button> btnDiamond{this, "btnDiamond"};
    Field<ui::Button> btnBill{this, "btnBill"};
    Field<ui::Text> textGold{this, "textGold"};
    Field<ui::Text> textDiamond{this, "textDiamond"};
    Field<ui::Text> textBill{this, "textBill"};
    Field<SceneObject> btnGetBill{this, "btnGetBill", Need::Optional};
    Field<ui::Text> textGetBillCount{this, "textGetBillCount"};

    Field<ui::Button> btn_myGetCode{this, "btn_myGetCode"};
    Field<ui::Button> btnSetting{this, "btnSetting"};
    Field<ui::Button> btnShop{this, "btnShop"};
    Field<ui::Button> btnBilliardRoom{this, "btnBilliardRoom"};
    Field<ui::Button> btn_selectLevelVideoCue{this, "btn_selectLevelVideoCue"};
    Field<SceneObject> btn_rateGame{this, "btn_rateGame", Need::Optional};
    Field<SceneObject> btn_toBigFight{this, "btn_toBigFight", Need::Optional};
    Field<ui::Button> btn_myCueBag{this, "btn_myCueBag"};
    Field<ui::Button> btn_myDecorateBag{this, "btn_myDecorateBag"};
    Field<ui::Button> btn_activite{this, "btn_activite"};
    Field<ui::Button> btn_luckyTurn{this, "btn_luckyTurn"};
    Field<ui::Button> btn_luckyTarget{this, "btn_luckyTarget"};
    Field<ui::Button> btn_dailySign{this, "btn_dailySign"};
    Field<ui::Button> btn_videoCue{this, "btn_videoCue"};
    Field<ui::Button> btn_setGameInfo{this, "btn_setGameInfo"};

    Field<SceneObject> panel_playMode{this, "panel_playMode"};
    Field<ui::Button> btnRank{this, "btnRank"};
    Field<ui::Button> btnVsAI{this, "btnVsAI"};
    Field<ui::Button> btnChallenge{this, "btnChallenge"};
    Field<ui::Button> btnVsPlayer{this, "btnVsPlayer"};
    Field<ui::Button> btnVsFriend{this, "btnVsFriend"};
    Field<ui::Button> btnFreePractice{this, "btnFreePractice"};
    Field<SceneObject> obj_rankNew{this, "obj_rankNew"};
    FieldList<ui::Text> list_textPlayModeInfo{this, "list_textPlayModeInfo"};

    Field<SceneObject> panel_level{this, "panel_level"};
    Field<ui::Button> btnGoHome{this, "btnGoHome"};
    Field<ui::Button> btnLevelDiamond{this, "btnLevelDiamond"};
    Field<ui::Button> btnLevelGold{this, "btnLevelGold"};
    Field<ui::Button> btnLevelSetting{this, "btnLevelSetting"};
    FieldList<ui::Button> btnLevel{this, "btnLevel"};
    Field<SceneObject> obj_levelContent{this, "obj_levelContent"};
    Field<ui::Text> textLevelGold{this, "textLevelGold"};
    Field<ui::Text> textLevelDiamond{this, "textLevelDiamond"};

    Field<SceneObject> panel_match{this, "panel_match"};
    Field<ui::Button> btn_matchClose{this, "btn_matchClose"};
    Field<ui::Button> btnMatchLevelDiamond{this, "btnMatchLevelDiamond"};
    Field<ui::Button> btnMatchLevelGold{this, "btnMatchLevelGold"};
    Field<ui::Button> btnMatchSetting{this, "btnMatchSetting"};
    FieldList<ui::Button> btnMatchLevel{this, "btnMatchLevel"};
    Field<SceneObject> obj_matchContent{this, "obj_matchContent"};
    Field<ui::Text> textMatchLevelGold{this, "textMatchLevelGold"};
    Field<ui::Text> textMatchLevelDiamond{this, "textMatchLevelDiamond"};

    Field<SceneObject> NewPlayerRewardWindow{this, "NewPlayerRewardWindow"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
    Field<SceneObject> BuddyObj{this, "BuddyObj"};
    Field<ui::Image> GolfObj{this, "GolfObj"};
    Field<SceneObject> upNode{this, "upNode"};
    Field<SceneObject> leftNode{this, "leftNode"};
    Field<SceneObject> rightNode{this, "rightNode"};
    Field<SceneObject> downNode{this, "downNode"};
    Field<SceneObject> obj_slideGuard{this, "obj_slideGuard"}; ///< swallows taps while the controls slide away
    Vec3 initialPosition{0};
    Vec3 vec3_waitRankInitPos{0};
};

} // namespace game
