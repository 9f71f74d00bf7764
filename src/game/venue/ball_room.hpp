#pragma once

#include "game/prelude.hpp"
#include "game/venue/facilities.hpp"

#include <span>

namespace game {

class BillNode;
class RoomList;

/// The venue screen, over the lobby. Its source is split by topic into the files ball_room*.cpp.
class BallRoom : public Singleton_<BallRoom> {
public:
    /// The sequence code of a newly opened room.
    static constexpr int new_room_code = 10086;

    Field<BillNode> ProduceObj{this, "ProduceObj"};

    // ball_room.cpp: the room, the bar and the buttons.
    /// Shows the room being built; with `IsBlink`, as newly opened.
    void InitData(bool IsBlink);
    void InitData(int RoomNum, int BgLevel, int TableLevel, int GolfLevel, int BuddyLevel, bool Blink);
    void SetShowAllValue();
    void SetLoading(float value) { m_slider->fill = value; }
    SceneObject* GetUI(const std::string& name, int nCanvas = 0);
    void BackBtnUpdateData();

    // ball_room_upgrades.cpp: the quick buttons, and what follows a purchase.
    /// Buys a facility's next step or level for one of the three upgrade screens, over which its tips open. It starts
    /// the sequence of a level-up or a new room, and then gives true: the screen is to close.
    bool UpLevelFun(int facility, SceneObject& screen);
    void UpdateRedPoint();
    void OnLevelUpClick(int nIndex, bool bMustShowBig);
    void HideAllNewLevelUpFrame();
    void SetLastClickIndexToInitValue() { nLastClickLevelUpBtnIndex = -1; }
    void SetQuickLevelUpBtnShow(bool IsActive);
    void ShowAllNewLevelUpBtn() { SetQuickLevelUpBtnShow(true); }
    void HideAllNewLevelUpBtn() { SetQuickLevelUpBtnShow(false); }

    // ball_room_effects.cpp: the upgrade sequence.
    void ShowLoading(int loadingnum);
    void RunRoleAni(int buddynum) { initPlayer(buddynum, true); }
    void SetDontOnClickPanelActive(bool IsActive) { DontOnClickPanelObj.set_active(IsActive); }
    void ShowTipsUplevelRewared();
    void SetGongxiHuodeFun(SceneObject& obj, int a, int Fun);

    // ball_room_rooms.cpp: previews, and the lobby's room.
    void preview(int room);
    void InNowBallRoom();
    void BackRefreshData();
    void RefreshData();
    void SetBallRoomFun();

private:
    enum RewardScreen { NewRoomScreen = 1, LevelScreen };

    void RegisterInstance() override;
    void on_destroy() override;
    void bind_buttons();
    /// A button of the room, by name, and what it does once the panels are closed; "Exp" only closes them.
    struct ButtonAction {
        std::string_view name;
        void (*act)(BallRoom& room);
    };
    static std::span<const ButtonAction> button_actions();
    void BtnsFun(const SceneObject& go);
    /// Leaves the room's picture on its own.
    void hide_controls();
    void RestUI();
    void open_shop(std::optional<int> mode);
    /// The groups and quick buttons that slide, each with its place outside the screen.
    std::vector<std::pair<SceneObject*, Vec3>> sliding_parts() const;
    void slide_in();
    Routine leave();
    void show_record(const DefineData::BallRoomStu& room, bool Blink);

    void close_panels();
    void open_new_room(int room);

    Routine RunAniOver(float delay, int itemIndex);
    void ShowOtherAni(int itemIndex, ui::Image& picture);
    void initPlayer(int buddynum, bool isbink);
    Routine RunoverUpleve(float delay);
    void ShowRewaredTips();
    Routine GongxiHuodeAni(float time, Ref<SceneObject> obj, int value, int Fun);

    static DefineData::BallRoomStu lobby_record();
    static bool lobby_follows_progress();
    void TempInitData(const DefineData::BallRoomStu& room);
    void UpdateSetShowBtnState();
    void show_progress(bool shown);
    void offer_as_lobby_room(bool offered);
    void SetUpProgandNextlevel(bool IsActive);
    void SetRoomBtnActive(bool IsActive);
    void SetTempRoomBtnActiveture(bool IsActive);
    void SetTempRoomBtnActivefalse(bool IsActive);
    void ShowRoomList();
    void HideRommList();

    Field<SceneObject> UIObj{this, "UIObj"}, BuddyObj{this, "BuddyObj"};
    Field<ui::Image> BgObj{this, "BgObj"}, TableObj{this, "TableObj"}, GolfObj{this, "GolfObj"};
    Field<ui::Image> m_slider{this, "m_slider"};
    Field<ui::Text> ExpTextVauleObj{this, "ExpTextVauleObj"};
    FieldList<ui::Button> list_btnLevelUp{this, "list_btnLevelUp"};
    FieldList<SceneObject> list_objBigSingleLevelUp{this, "list_objBigSingleLevelUp"};
    FieldList<SceneObject> list_objSmallSingleLevelUp{this, "list_objSmallSingleLevelUp"};
    Field<SceneObject> NextLevelObj{this, "NextLevelObj"}, RoomProgressObj{this, "RoomProgressObj"};
    Field<SceneObject> LevelBtnObj{this, "LevelBtnObj"}, NowBallRoomBtnObj{this, "NowBallRoomBtnObj"};
    Field<SceneObject> SetBallRoomObj{this, "SetBallRoomObj"}, SetBackRoombj{this, "SetBackRoombj"};
    Field<SceneObject> DontOnClickPanelObj{this, "DontOnClickPanelObj"};
    Field<SceneObject> ShowBallRoomList{this, "ShowBallRoomList"};
    Field<RoomList> RoomListObj{this, "RoomListObj"};

    int IsTempRoom = 0; ///< the room waiting to become the lobby's
    int nLastClickLevelUpBtnIndex = -1;
    bool m_bCanShowQuickLevelUpBtn = true;
    /// The facility whose level reward waits for the end of the running effect.
    int _Toggle = 0;     // NOLINT(bugprone-reserved-identifier): the name that the venue's screens share
    int Nowbuddynum = 0; ///< the room-art code of the companion on show
};

} // namespace game
