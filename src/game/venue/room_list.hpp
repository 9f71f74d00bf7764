#pragma once

#include "framework/singletons.hpp"
#include "game/prelude.hpp"

namespace game {

/// The ten rooms, at the side of the venue. A tap on an unlocked one shows it.
class RoomList : public Singleton_<RoomList> {
public:
    Field<SceneObject> PanelObj{this, "PanelObj"};

    /// Marks that room, and no other, as the lobby's.
    void SetShowRoomIndex(int index);
    /// Unlocks a room and shows it.
    void OpenOclockRoomList(int roomIndex);
    void SetShowBallIndex(int index);

private:
    void RegisterInstance() override;
    SceneObject& entry(int room) const { return ComnetObj->child(static_cast<std::size_t>(room - 1)); }
    void unlock(int room);

    Field<SceneObject> ComnetObj{this, "ComnetObj"};
};

} // namespace game
