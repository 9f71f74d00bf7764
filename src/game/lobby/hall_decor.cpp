// The venue's room behind the lobby's controls, the screen shapes, and the slide to the venue.
#include "engine/animation/animator.hpp"
#include "framework/pool_manager.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/venue/red_dots.hpp"

namespace game {

namespace {

// All four control groups take this long, so they arrive together.
constexpr float slide_seconds = 0.6f;
constexpr Vec2 tablet_background_size{1920, 1080};
constexpr float tablet_background_scale = 1.36f;

// Moves relative to the present place, so repeated calls add up; a negative value lowers.
void raise(SceneObject& object, float by) {
    object.set_local_y(object.local_position().y + by);
}

// Ends a slide still under way, so that two tweens never pull one group to different places.
engine::Tween slide(SceneObject& group, Vec3 to) {
    tween::kill(group);
    return tween::move_local(group, to, slide_seconds).ease(Ease::QuadInOut);
}

} // namespace

// Only the first record is used. With no records the scene keeps the art it was built with.
void HallUIManager::InitRoomData() {
    const JsonManager::Records rooms = JsonManager::Ins()->ReadJsonFile(DefineData::HallFileFile);
    if (!rooms.empty())
        InitData(rooms[0].Level, rooms[0].AimLevel, rooms[0].RotateLevel, rooms[0].PowerLevel, rooms[0].TimeLevel);
}

// Each part of the room has its own level, and its texture is found from room, part and level
// together. Calling it again after an upgrade swaps the art in place.
void HallUIManager::InitData(int RoomNum, int BgLevel, int TableLevel, int GolfLevel, int BuddyLevel) {
    using enum DefineData::RoomArt;
    const auto path = [&](DefineData::RoomArt part, int level) {
        return DefineData::LoadTexturestr(DefineData::RoomArtCode(RoomNum, part, level));
    };
    DefineData::Ins()->NowRolepathIndex = DefineData::RoomArtCode(RoomNum, Companion, BuddyLevel);
    auto& companion = BuddyObj->need<engine::Character>();
    companion.load(path(Companion, BuddyLevel));
    companion.play("animation");
    BgObj->set_sprite(path(Background, BgLevel));
    object().at<ui::Image>("TableNode/spr_table").set_sprite(path(Table, TableLevel));
    GolfObj->set_sprite(path(CueRack, GolfLevel));
    UpdateRedPoint();
}

// A long screen shrinks or grows the foreground by the shared scale; a tablet instead gets a
// resized background. Long screen wins if both flags are set.
void HallUIManager::LoadLongScreen() {
    if (state().g_bIsLongScreen) {
        BuddyObj->set_scale(Tuning::g_vec3LongScreenScale);
        object().at("TableNode").set_scale(Tuning::g_vec3LongScreenScale);
    } else if (state().g_bIsPad) {
        SceneObject& background = BgObj.object();
        // Anchors, pivot and position all go to the same corner, so the fixed size and scale below
        // extend from there.
        background.set_anchors(Vec2(0), Vec2(0));
        background.set_pivot(Vec2(0));
        background.set_anchored_position(Vec2(0));
        background.set_size(tablet_background_size);
        background.set_scale(tablet_background_scale);
        raise(*BuddyObj, 260);
        raise(GolfObj.object(), -166);
    }
}

void HallUIManager::fit_controls_to_long_screen() {
    using Fields = std::initializer_list<const engine::FieldBase*>;
    // The fields hold different types, so the list goes through their common base and scales the
    // first object of each.
    for (const engine::FieldBase* control :
         Fields{&panel_playMode, &btn_myCueBag, &btn_myDecorateBag, &btn_activite, &btnShop, &btnBilliardRoom,
                &obj_matchContent, &obj_levelContent, &btn_luckyTurn, &btn_luckyTarget, &btn_dailySign, &btn_videoCue})
        control->objects().front()->set_scale(Tuning::g_vec3LongScreenScale);
    // These shifts are relative, so this must run once per lobby.
    raise(btn_luckyTurn.object(), 50);
    raise(btn_luckyTarget.object(), 100);
    raise(btn_videoCue.object(), 143);
    raise(panel_level->at("Scroll View"), -50);
    raise(panel_match->at("Scroll View"), -50);
}

void HallUIManager::UpdateRedPoint() {
    downNode->at("HallPoint").set_active(RedDataManager::IsHaveRedPoint());
}

void HallUIManager::OnBilliardRoomClick() {
    MoveOut();
    state().CheckTimeCueOver(-1);
}

// Sends each group off by a full screen towards its own edge, which clears it whatever its size.
// The guard stays up until the slide is over.
void HallUIManager::MoveOut() {
    const Vec2 away = world().screen();
    obj_slideGuard.set_active(true);
    HideRankWait();
    slide(*upNode, {0, away.y, 0});
    slide(*leftNode, {-away.x, 0, 0});
    slide(*rightNode, {away.x, 0, 0});
    // One group carries the completion, since all four start together and last equally long; on
    // each it would open the venue four times.
    slide(*downNode, {0, -away.y, 0}).on_complete(this, &HallUIManager::open_venue);
}

void HallUIManager::open_venue() {
    log::info("所有动画都已完成！");
    obj_slideGuard.set_active(false);
    // If the venue cannot be loaded, the controls slide back, or the player would face an empty
    // lobby.
    if (PoolManager::Ins()->LoadPrefab(object(), "Prefabs/BallRoom/BallRoomPrefab"))
        AudioManager::Instance()->playBgmSwitch(BgmBallRoom);
    else
        MoveIn();
}

// Needs no guard of its own; `slide` cancels any outward movement first.
void HallUIManager::MoveIn() {
    for (SceneObject* group : {upNode.get(), leftNode.get(), rightNode.get(), downNode.get()})
        slide(*group, initialPosition);
}

void HallUIManager::HideRankWait() {
    slide(*obj_rankNew, vec3_waitRankInitPos);
}

} // namespace game
