#include "game/venue/room_list.hpp"

#include "game/venue/ball_room.hpp"

namespace game {

REGISTER_BEHAVIOUR(RoomList);

void RoomList::RegisterInstance() {
    Singleton_::RegisterInstance();
    for (int room = Venue().room(); room > 0; --room)
        unlock(room);
    SetShowRoomIndex(DefineData::Ins()->ShowSwitchBallRoomIndex);
}

void RoomList::unlock(int room) {
    const SceneObject& picture = entry(room).child(0);
    picture.need<ui::Image>().set_sprite(fmt::format("BallRoom/Scalepicture/{}", room));
    picture.need<ui::Button>().on_click(this, [this, room] { SetShowBallIndex(room); });
    entry(room).at("colckimage").set_active(false);
    entry(room).at("titleimage").set_active(true);
}

void RoomList::SetShowRoomIndex(int index) {
    for (int room = 1; room <= DefineData::room_count; ++room)
        entry(room).at("showimage").set_active(room == index);
}

void RoomList::OpenOclockRoomList(int roomIndex) {
    unlock(roomIndex);
    SetShowBallIndex(roomIndex);
    SetShowRoomIndex(roomIndex);
}

void RoomList::SetShowBallIndex(int index) {
    BallRoom::Ins()->preview(index);
}

} // namespace game
