// From a level-up or a completed room to its reward: the overlay, the flash or sparkle, and the pop-up.
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/venue/ball_room.hpp"
#include "game/venue/rewards.hpp"

namespace game {

namespace {

// The overlay runs this long before RunAniOver swaps the picture; the second value is the pause
// before a reward pop-up opens.
constexpr float overlay_seconds = 1.4f, reward_delay_seconds = 0.5f;

/// Removes an effect when its clip, or else its first particle system, is over. The end of a flash or a sparkle gives
/// the venue back to the player.
class Animation : public Behaviour {
    void on_start() override {
        // The animator takes precedence: particles are watched only on an object that has none.
        if (auto* animator = object().get<engine::Animator>())
            animator->on_clip_end(this, &Animation::evnetFunction);
        else if (auto* particles = object().get_below<engine::Particles>())
            start(CheckAndDestroyAfterParticles(particles));
    }
    void evnetFunction(const std::string& clip) { end(clip == "bianlianganim"); }
    Routine CheckAndDestroyAfterParticles(const engine::Particles* particles) {
        while (particles->playing())
            co_await next_frame();
        // A particle effect ends the sequence only under this object name; others merely remove
        // themselves.
        end(object().name == "renshengji");
    }
    // An effect that ends the sequence takes its parent down with it, while another removes just
    // its own object.
    void end(bool releases_venue) {
        (releases_venue ? *object().parent() : object()).destroy();
        // The venue can be gone by the time the effect ends, hence the null check. Input is
        // released first, then the waiting level reward is shown.
        if (BallRoom* venue = BallRoom::Ins(); venue && releases_venue) {
            venue->SetDontOnClickPanelActive(false);
            venue->ShowTipsUplevelRewared();
        }
    }
};
REGISTER_BEHAVIOUR(Animation);

} // namespace

void BallRoom::ShowLoading(int loadingnum) {
    play_sound(Sound::AudioFacilityUp);
    // The panel stays up beyond this method. After a level-up the end of the flash or sparkle
    // lowers it; RunoverUpleve lowers it for a new room.
    SetDontOnClickPanelActive(true);
    instantiate("BallRoom/Ani/shengji/shengjizhong", &object());
    start(RunAniOver(overlay_seconds, loadingnum));
}

Routine BallRoom::RunAniOver(float delay, int itemIndex) {
    co_await seconds(delay);
    // This must be tested before the digit below is read: 10086 / 10 % 10 is 8, which would be
    // taken for a kind of art.
    if (itemIndex == new_room_code) {
        InitData(true);
        co_return;
    }
    // The tens digit of an art code names the kind of picture: 1234 gives 123, then 3. Each case
    // notes the facility in _Toggle before its effect starts, because the end of that effect reads
    // it.
    switch (static_cast<DefineData::RoomArt>(itemIndex / 10 % 10)) {
    case DefineData::RoomArt::Companion:
        _Toggle = FacilityTime;
        initPlayer(itemIndex, true);
        break;
    case DefineData::RoomArt::CueRack:
        _Toggle = FacilityPower;
        ShowOtherAni(itemIndex, *GolfObj);
        break;
    case DefineData::RoomArt::Background:
        _Toggle = FacilityAim;
        ShowOtherAni(itemIndex, *BgObj);
        break;
    case DefineData::RoomArt::Table:
        _Toggle = FacilityRotate;
        ShowOtherAni(itemIndex, *TableObj);
        break;
    }
}

void BallRoom::ShowOtherAni(int itemIndex, ui::Image& picture) {
    picture.set_sprite(DefineData::LoadTexturestr(itemIndex));
    // The flash is laid over the picture after the new sprite is set, so its layers copy the new
    // art and its fit and cover the same shape.
    const SceneObject* flash = instantiate("BallRoom/Ani/xuanzeguanqia/bianliang", &picture.object());
    for (const SceneObject* layer : flash->child(0).children()) {
        layer->need<ui::Image>().set_sprite(picture.sprite());
        layer->need<ui::Image>().fit = picture.fit;
    }
    SetShowAllValue();
}

void BallRoom::initPlayer(int buddynum, bool isbink) {
    // The code is stored in either case. An unchanged companion is not loaded again unless the
    // sparkle is wanted.
    if (std::exchange(Nowbuddynum, buddynum) == buddynum && !isbink)
        return;
    auto& companion = BuddyObj->at<engine::Character>("Buddy");
    companion.load(DefineData::LoadTexturestr(buddynum));
    companion.play("animation");
    if (isbink)
        instantiate("BallRoom/Ani/renshengji/RoleBlinpre", BuddyObj);
}

void BallRoom::ShowTipsUplevelRewared() {
    // Taking the value out of _Toggle lets a level reward be shown once; a second call finds 0.
    // The row is that of the level just reached, since the purchase was saved before the sequence
    // began, and it uses the same gold test as Venue::level_up.
    const int facility = std::exchange(_Toggle, 0);
    if (is_facility(facility) && Venue().facility(facility).row().gold > 0)
        SetGongxiHuodeFun(object(), facility, LevelScreen);
}

Routine BallRoom::RunoverUpleve(float delay) {
    co_await seconds(delay);
    SetDontOnClickPanelActive(false);
    ShowRewaredTips();
}

void BallRoom::ShowRewaredTips() {
    // The record has already moved on, so this is the number of the newly opened room.
    SetGongxiHuodeFun(object(), Venue().room(), NewRoomScreen);
    UpdateSetShowBtnState();
}

// The meaning of a depends on Fun: a room number for NewRoomScreen, a facility number for
// LevelScreen.
void BallRoom::SetGongxiHuodeFun(SceneObject& obj, int a, int Fun) {
    start(GongxiHuodeAni(reward_delay_seconds, &obj, a, Fun));
}

Routine BallRoom::GongxiHuodeAni(float time, Ref<SceneObject> obj, int value, int Fun) {
    co_await seconds(time);
    if (Fun == NewRoomScreen)
        HallUIManager::LoadPrefebs("GameAnimations/gxhd/gxhd2", *obj)->need<CongratulationsBR>().ShowFiveReawrd(value);
    else
        GetReward::open(*obj).ShowTwoReawrd(value);
}

} // namespace game
