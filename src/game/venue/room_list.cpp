/*
 * Keeps the side list of rooms in step with the record. At creation it unlocks the rooms up to the
 * one being built and marks the lobby's; later, OpenOclockRoomList does the same for one new room.
 * Taps go from a room's picture through SetShowBallIndex to BallRoom's preview, and leave the
 * lobby's mark alone.
 */
#include "game/venue/room_list.hpp"

#include "engine/core/strings.hpp"
#include "game/venue/ball_room.hpp"

namespace game {

REGISTER_BEHAVIOUR(RoomList);

namespace {

/// On the picture of an unlocked room, whose entry is named "room_" and its number.
class ImageClickHandler : public Behaviour {
    void on_create() override { object().need<ui::Button>().on_click(this, &ImageClickHandler::OnPointerClick); }
    void OnPointerClick() {
        // The number comes from the parent entry's name: "room_7" gives room 7. A name without an
        // underscore makes at(1) throw.
        RoomList::Ins()->SetShowBallIndex(std::stoi(engine::split(object().parent()->name, '_').at(1)));
    }
};

/// For a template that wants the drags on its scroll view logged.
class ScrollViewHandler : public Behaviour, public engine::PointerHandler {
    void on_pointer_drag(const engine::PointerEvent&) override { log::info("ScrollView被滑动了！"); }
};
REGISTER_BEHAVIOUR(ScrollViewHandler);

} // namespace

void RoomList::RegisterInstance() {
    Singleton_::RegisterInstance();
    // Rooms count from 1, so a record at room 3 unlocks 3, 2 and 1.
    for (int room = Venue().room(); room > 0; --room)
        unlock(room);
    SetShowRoomIndex(DefineData::Ins()->ShowSwitchBallRoomIndex);
}

void RoomList::unlock(int room) {
    // The picture must stay the entry's first child, and directly below it, since the click
    // handler looks for the name on its parent.
    SceneObject& picture = entry(room).child(0);
    picture.need<ui::Image>().set_sprite(fmt::format("BallRoom/Scalepicture/{}", room));
    picture.add<ImageClickHandler>();
    entry(room).at("colckimage").set_active(false);
    entry(room).at("titleimage").set_active(true);
}

void RoomList::SetShowRoomIndex(int index) {
    // An index outside 1 to room_count leaves every room unmarked.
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
