// The venue's quick buttons, and what follows a purchase.
#include "framework/pool_manager.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/venue/ball_room.hpp"
#include "game/venue/quick_panels.hpp"
#include "game/venue/red_dots.hpp"
#include "game/venue/room_list.hpp"
#include "game/venue/widgets.hpp"

namespace game {

bool BallRoom::UpLevelFun(int facility, SceneObject& screen) {
    Venue venue;
    // The purchase is charged and saved here, before any effect starts; what follows is display,
    // apart from the possible change of room.
    const Venue::Purchase purchase = venue.buy(facility);
    if (purchase == Venue::Purchase::Short)
        PoolManager::Ins()->LoadPrefabTips(screen, "NotMoney", 0, "");
    // Short has its own tip above; a refusal, for a finished facility, passes without one.
    if (purchase == Venue::Purchase::Short || purchase == Venue::Purchase::Refused)
        return false;

    // GetAllMax does more than test: when it returns true it has already moved the record to the
    // next room. A plain step can complete a room too, when it fills the top level of the last
    // facility, so completion is checked for every successful purchase.
    const bool completed = venue.GetAllMax(), closes = completed || purchase == Venue::Purchase::LevelUp;
    if (closes) {
        close_panels();
        // After a level-up the code is taken from the facility as it now stands, which gives the
        // art of the new level.
        ShowLoading(completed ? new_room_code : venue.facility(facility).art_code());
    } else {
        PoolManager::TipsLife(screen, text_of("100390"));
    }
    if (completed)
        open_new_room(venue.room());
    SetShowAllValue();
    UpdateRedPoint();
    return closes;
}

void BallRoom::open_new_room(int room) {
    // Set first, so that SetBallRoomFun takes its branch for a waiting room.
    IsTempRoom = room;
    SetBallRoomFun();
    RoomListObj->OpenOclockRoomList(room);
}

void BallRoom::UpdateRedPoint() {
    object().at("BallRoomPoint").set_active(RedDataManager::IsHaveRedPoint());
    Venue venue;
    for (const int number : all_facilities) {
        const Facility facility = venue.facility(number);
        ui::Button& button = *list_btnLevelUp[facility.index()];
        // A balance equal to the price is enough, as in Venue::IsBuyMoney: 500 buys what costs
        // 500.
        const bool affordable = !facility.finished && DefineData::Ins()->GetSuperMoney.get() >= facility.price();
        button.set_interactable(!facility.finished);
        button.object().at<ui::Text>("text_level").set_text(level_text(facility.row().OverallFacilityLevel));
        button.object().at("affordable").set_active(affordable);
        button.object().at("finished").set_active(facility.finished);
    }
}

void BallRoom::OnLevelUpClick(int nIndex, bool bMustShowBig) {
    // A second tap on the button whose panel is open does nothing. close_panels resets the index
    // to -1, after which the same button opens its panel again.
    if (std::exchange(nLastClickLevelUpBtnIndex, nIndex) == nIndex)
        return;
    HideAllNewLevelUpFrame();
    Venue venue;
    // Button 0 is FacilityAim, and the rest follow in facility order. Full progress means that the
    // next purchase is a level-up, which gets the big panel.
    const bool big = bMustShowBig || venue.facility(FacilityAim + nIndex).progress_full;
    SceneObject& anchor = *(big ? list_objBigSingleLevelUp : list_objSmallSingleLevelUp)[nIndex];
    // Hiding a panel leaves it under its anchor, so the previous one is removed before a new one
    // is loaded.
    anchor.destroy_children();
    anchor.set_active(true);
    HallUIManager::LoadPrefebs(big ? "Prefabs/BallRoom/obj_LevelUpInfo" : "Prefabs/BallRoom/obj_schedule", anchor)
        ->need<QuickPanel>()
        .SetGetInfo(venue.room(), nIndex);
}

void BallRoom::HideAllNewLevelUpFrame() {
    for (const auto* anchors : {&list_objBigSingleLevelUp, &list_objSmallSingleLevelUp})
        for (SceneObject* anchor : anchors->all())
            anchor->set_active(false);
}

void BallRoom::close_panels() {
    HideAllNewLevelUpFrame();
    SetLastClickIndexToInitValue();
}

void BallRoom::SetQuickLevelUpBtnShow(bool IsActive) {
    // Requests to show are dropped while the room on view allows no upgrades; requests to hide
    // always pass.
    if (IsActive && !m_bCanShowQuickLevelUpBtn)
        return;
    for (ui::Button* button : list_btnLevelUp.all())
        button->object().set_active(IsActive);
    if (!IsActive)
        close_panels();
}

} // namespace game
