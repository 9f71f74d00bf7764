// Which room the venue shows, which one the lobby shows, and the slide of the room list.
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/venue/ball_room.hpp"
#include "game/venue/room_list.hpp"

namespace game {

namespace {

constexpr float button_slide_seconds = 0.1f, list_slide_seconds = 0.3f;

// Works on its own copy of the record. Just the room and the four levels change; bonuses, storage
// and output stay those of the record passed in.
DefineData::BallRoomStu fully_decorated(DefineData::BallRoomStu record, int room) {
    record.Level = room;
    record.AimLevel = record.RotateLevel = record.PowerLevel = record.TimeLevel = DefineData::levels_per_room;
    return record;
}

/// For what is anchored to the right edge by its own right edge.
engine::Tween slide_at_edge(SceneObject& object, bool in, float duration) {
    // An x of 0 lies flush with the edge, and an x of the object's own width puts it just outside:
    // 300 units wide goes to x = 300. The height on screen is kept.
    const Vec2 to{in ? 0 : object.size().x, object.anchored_position().y};
    return tween::move_anchored(object, to, duration).ease(Ease::QuadInOut);
}

} // namespace

// Read from the file at each call, so a room set a moment ago is seen at once.
DefineData::BallRoomStu BallRoom::lobby_record() {
    return JsonManager::Ins()->ReadJsonFile(DefineData::HallFileFile).at(0);
}

bool BallRoom::lobby_follows_progress() {
    return lobby_record().Level == Venue().room();
}

void BallRoom::preview(int room) {
    // Forgets the room of an earlier preview, so that SetBallRoomFun cannot apply it by mistake.
    IsTempRoom = 0;
    if (room == Venue().room()) {
        InitData(false);
        return SetUpProgandNextlevel(true);
    }
    // The assignment also keeps the previewed record in DefineData; TempInitData is handed that
    // stored record.
    TempInitData(DefineData::Ins()->NowTempballRoomStu = fully_decorated(lobby_record(), room));
    // The lobby already has this room, so nothing is left waiting and IsTempRoom stays 0.
    if (room == lobby_record().Level)
        return SetTempRoomBtnActivefalse(true);
    IsTempRoom = room;
    SetTempRoomBtnActiveture(true);
}

// The buttons set here are provisional: preview adjusts them right after.
void BallRoom::TempInitData(const DefineData::BallRoomStu& room) {
    show_record(room, false);
    UpdateSetShowBtnState();
}

void BallRoom::InNowBallRoom() {
    preview(Venue().room());
}

// Goes back to what the lobby shows: the room being built with its progress, or else the lobby's
// saved record with the progress and level buttons hidden.
void BallRoom::BackRefreshData() {
    IsTempRoom = 0;
    if (lobby_follows_progress())
        return InNowBallRoom();
    SetRoomBtnActive(false);
    show_record(lobby_record(), false);
}

void BallRoom::RefreshData() {
    // A lobby set to another room is unaffected by progress, so its picture is left alone.
    if (lobby_follows_progress())
        show_record(Venue().record(), false);
}

void BallRoom::SetBallRoomFun() {
    JsonManager& files = *JsonManager::Ins();
    // A waiting room is saved with its top levels. With none waiting, the progress file is copied
    // over the lobby's, which makes the lobby follow the room being built. The exchange clears the
    // request either way.
    if (const int waiting = std::exchange(IsTempRoom, 0); waiting > 0) {
        files.SaveJsonBall({fully_decorated(lobby_record(), waiting)}, DefineData::HallFileFile);
    } else {
        files.CopyJsonData(DefineData::BallRoomFile, DefineData::HallFileFile);
        HallUIManager::Instance()->InitRoomData();
    }
    // Read back after the write, so the index and the list get the room that was really saved.
    const int room = lobby_record().Level;
    DefineData::Ins()->ShowSwitchBallRoomIndex = room;
    RoomListObj->SetShowRoomIndex(room);
    offer_as_lobby_room(false);
}

void BallRoom::UpdateSetShowBtnState() {
    offer_as_lobby_room(!lobby_follows_progress());
    // Has to follow the call above, which may have just shown this button.
    if (Venue().room() == 1)
        NowBallRoomBtnObj.set_active(false);
}

void BallRoom::offer_as_lobby_room(bool offered) {
    NowBallRoomBtnObj.set_active(!offered);
    SetBallRoomObj.set_active(offered);
    SetBackRoombj.set_active(offered);
}

void BallRoom::show_progress(bool shown) {
    RoomProgressObj.set_active(shown);
    NextLevelObj.set_active(!shown);
    // Set before the call below, which ignores a request to show the buttons while this is false.
    m_bCanShowQuickLevelUpBtn = shown;
    SetQuickLevelUpBtnShow(shown);
}

void BallRoom::SetUpProgandNextlevel(bool IsActive) {
    LevelBtnObj.set_active(true);
    show_progress(IsActive);
}

void BallRoom::SetRoomBtnActive(bool IsActive) {
    offer_as_lobby_room(IsActive);
    LevelBtnObj.set_active(false);
    show_progress(IsActive);
}

void BallRoom::SetTempRoomBtnActiveture(bool IsActive) {
    // The flag is inverted: true hides the progress and the level button. SetRoomBtnActive(false)
    // also withdraws the offer, so the offer has to be made again after it.
    SetRoomBtnActive(!IsActive);
    offer_as_lobby_room(true);
}

void BallRoom::SetTempRoomBtnActivefalse(bool IsActive) {
    SetRoomBtnActive(!IsActive);
    offer_as_lobby_room(false);
}

void BallRoom::ShowRoomList() {
    // The opening button leaves first, and the list starts only on completion. The panel is
    // switched on before its slide so that the movement can be seen.
    slide_at_edge(*ShowBallRoomList, false, button_slide_seconds).on_complete(this, [this] {
        ShowBallRoomList.set_active(false);
        RoomListObj->PanelObj.set_active(true);
        slide_at_edge(RoomListObj.object(), true, list_slide_seconds);
    });
}

void BallRoom::HideRommList() {
    // The same two slides in reverse order, with the panel switched off once it is outside.
    slide_at_edge(RoomListObj.object(), false, list_slide_seconds).on_complete(this, [this] {
        RoomListObj->PanelObj.set_active(false);
        ShowBallRoomList.set_active(true);
        slide_at_edge(*ShowBallRoomList, true, button_slide_seconds);
    });
}

} // namespace game
