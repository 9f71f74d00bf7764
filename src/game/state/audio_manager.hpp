#pragma once

#include "game/prelude.hpp"

namespace engine {
class AudioSource;
}

namespace game {

/// The sound effects, in their fixed order.
namespace Sound {
enum SoundIndex : int {
    AudioBtnClick,
    AudioTimeCount,
    AudioGetReward,
    AudioBuy,
    AudioGetGold,
    AudioKickBall0,
    AudioKickBall1,
    AudioKickBall2,
    AudioChangePlayer,
    AudioInHole0,
    AudioInHole1,
    AudioInHole2,
    AudioCollusion,
    AudioCollusionBall0,
    AudioCollusionBall1,
    AudioCollusionBall2,
    AudioBuild0,
    AudioBuild1,
    AudioBuild2,
    AudioGear,
    AudioNoUse,
    AudioStarReduce,
    AudioStarPlus,
    AudioLevelUp,
    AudioConnectCount2,
    AudioConnectCount3,
    AudioMatching,
    AudioMatchSuccess,
    AudioHighRate,
    AudioGameStart,
    AudioGameWin,
    AudioGameLose,
    AudioTurnTable,
    AudioFacilityUp,
    AddSuperMoney,
    BallUpLevelBtn
};
}

enum MusicIndex : int { BgmGame, BgmBallRoom };

/// Plays the scene's sounds, whose sources are the children of its object: see "Audio/SoundObject".
class AudioManager : public Behaviour {
public:
    bool m_bMyBgmPlay = true;
    bool m_bMySoundPlay = true;

    static Ref<AudioManager> Instance() { return instance; }

    void playSound(int nIndex);
    /// These three may overlap with themselves.
    void playGearSound() { overlap(Sound::AudioGear, m_onlyForGear, false); }
    void playLuckTurnSound() { overlap(Sound::AudioTurnTable, m_onlyLuckTurn, false); }
    void playBallCollusionSound(int nSoundIndex) { overlap(nSoundIndex, m_onlyBallToBall, true); }
    void setSoundCanPlay(bool bCanPlay) { m_bMySoundPlay = bCanPlay; }

    /// Plays one piece of music, and stops the other.
    void playBgmSwitch(int nIndex);
    void setBgmCanPlay(bool bCanPlay);
    void PauseMusic();
    void ResumeMusic();
    void changeBgm(int /*nType*/) {}

private:
    using Sources = std::vector<engine::AudioSource*>;

    void on_create() override;
    Sources numbered_sources(std::string_view prefix, int first, int last) const;
    engine::AudioSource* audible_effect(int index) const;
    void overlap(int index, const Sources& pool, bool with_its_clip);
    void set_music_volume(float volume);

    static inline Ref<AudioManager> instance;
    Sources m_myAus, m_mySounds, m_onlyForGear, m_onlyLuckTurn, m_onlyBallToBall;
    Sources paused_;
};

/// Plays an effect, if the scene has sound.
void play_sound(int index);

} // namespace game
