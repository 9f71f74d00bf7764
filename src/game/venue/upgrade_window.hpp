/*
 * Declares the upgrade window, a singleton that finds its scene objects by name and refills them
 * when a tab or button is clicked. The fill methods take little as arguments: they share
 * ballroomdata, RoomToogleNum and MoveIndex, which the click handlers set first. The running tween
 * is shared too, as the sign that clicks on tabs and arrows have to wait.
 */
#pragma once

#include "framework/pool_manager.hpp"
#include "game/venue/widgets.hpp"

namespace game {

/// The upgrade window: an overview of the room, and a tab for each facility.
class UpLevel : public Singleton_<UpLevel> {
public:
    // Refills the facility last opened without switching tabs, so the overview stays in front if
    // it is showing.
    void updateBtnfun() { InitToggleData(RoomToogleNum); }
    void SetToggleActive(bool _active) { MoneyShowObj->at("MaxVauleText").set_active(_active); }
    static void SetLoading(ui::Image& image, float value) { image.fill = value; }
    static int SectionExp(int value);
    void AddShakeEffect(ui::Text& target);

private:
    static constexpr int overview_tab = 1;
    // The strip moves by moveDistance for one level, so neighbouring pictures have to stand that
    // far apart.
    static constexpr float moveDistance = 1000, moveDuration = 0.4f;
    static constexpr const char* gain_colour = "32e49f";
    /// The rows of the value grid, by the first digit of their texts' names.
    enum GridRow { RoomRow, BonusRow, StorageRow, OutputRow, ExperienceRow };

    void RegisterInstance() override;
    void on_frame() override;
    void BtnsFun(const std::string& name);
    void ToggObjFun(int tab);
    void mark_tab(int chosen);
    void fill_overview();
    void InitToggleData(int Toogle);
    void fill_grid(const Facility& facility);
    void fill_row(GridRow row, bool shown, double now, double gain);
    void fill_price(const Facility& facility);
    void SetUplevelReared(const Facility& facility);
    void UpLevelFun();
    void MaxFun();
    // The tab's number travels as the text here, with 0 as the number; ShowReared passes it as the
    // number and leaves the text empty.
    void ShowTips(const std::string& index) { PoolManager::Ins()->LoadPrefabTips(object(), "Progress", 0, index); }
    void ShowReared() { PoolManager::Ins()->LoadPrefabTips(object(), "UplevelRewared", RoomToogleNum, ""); }
    FacilityPicture& picture(int index) const;
    void SetObjectLevelPos(int level);
    void show_level_in_view();
    void move_carousel(int by);
    // A lower index moves the strip to the right, which brings the level before into view.
    void LeftMoveFun() { move_carousel(-1); }
    void RightMoveFun() { move_carousel(1); }
    void UpdateRedPoint();

    // The strings have to match the scene's own spelling, odd or not.
    Field<SceneObject> PanelObj{this, "PanelObj"}, UpNodeObj{this, "UpNodeObj"}, ToggleObj{this, "ToggleObj"};
    Field<SceneObject> AllShowObj{this, "AllShowObj"}, RighObj{this, "RighObj"}, ReadyRoleObj{this, "ReadyRoleObj"};
    Field<SceneObject> MaxRoleObj{this, "MaxRoleObj"}, MoneyShowObj{this, "MoneyShowObj"};
    Field<SceneObject> MovePosObj{this, "MovePosObj"}, Rewarbox{this, "Rewarbox"};

    Venue ballroomdata;
    int RoomToogleNum = overview_tab; ///< keeps the last facility while the overview shows
    int MoveIndex = 0;                ///< the level in view, from 0
    engine::Tween moving_;
    // Empty until AddShakeEffect first runs; kept so that the next call can stop the one before.
    std::optional<engine::Sequence> sequence;
    RepeatGuard guard_;
};

} // namespace game
