/*
 * Finds the scene's audio sources by name once, at creation, and from then on plays them by their
 * position in the lists. Effects go through `audible_effect`, which applies the sound switch and
 * the range check in one place, and a sound that may overlap with itself borrows an idle source
 * from a pool. Music is switched off by its volume and not stopped, so choosing, pausing and
 * resuming a piece work the same while it is off. The free function `play_sound` reaches the one
 * registered manager and does nothing without it.
 */
#include "game/state/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/state/game_manager.hpp"

namespace game {

using engine::AudioSource;

REGISTER_BEHAVIOUR(AudioManager);

namespace {

/// By `SoundIndex`.
constexpr std::array effect_names{
    "AudioBtnClick",      "AudioTimeCount",      "AudioGetReward",      "AudioBuy",
    "AudioGetGold",       "AudioKickBall0",      "AudioKickBall1",      "AudioKickBall2",
    "AudioChangePlayer",  "AudioInHole0",        "AudioInHole1",        "AudioInHole2",
    "AudioCollusion",     "AudioCollusionBall0", "AudioCollusionBall1", "AudioCollusionBall2",
    "AudioBuild0",        "AudioBuild1",         "AudioBuild1",         "AudioGear",
    "AudioNoUse",         "AudioStarReduce",     "AudioStarPlus",       "AudioLevelUp",
    "AudioConnectCount2", "AudioConnectCount3",  "AudioMatching",       "AudioMatchSuccess",
    "AudioHighRate",      "AudioGameStart",      "AudioGameWin",        "AudioGameLose",
    "AudioTurnTable",     "AudioFacilityUp",     "AddSuperMoney",       "BallUpLevelBtn"};
constexpr float switched_on_volume = 0.5f;

/// A control that clicks when it is pressed. It takes the place of the engine's own in every template.
template <class Control>
class Clicking : public Control {
    void on_pointer_click(const engine::PointerEvent& event) override {
        // Asked before the base class handles the press, since a handler may change the control,
        // as `mark_tab` does with the tab that was chosen.
        if (this->accepts(event) && !this->silent())
            play_sound(Sound::AudioBtnClick);
        Control::on_pointer_click(event);
    }
};
class myButton : public Clicking<ui::Button> {};
class myToggle : public Clicking<ui::Toggle> {};
REGISTER_TAG(myButton, "button");
REGISTER_TAG(myToggle, "toggle");

} // namespace

void AudioManager::on_create() {
    // The first manager stays the instance; a later one returns here with its lists empty.
    if (instance)
        return;
    instance = this;
    // The order must follow `MusicIndex`, because `playBgmSwitch` compares positions in this list.
    for (const char* name : {"BgmGame", "BgmBallRoom"})
        m_myAus.push_back(&object().at<AudioSource>(name));
    for (const char* name : effect_names)
        m_mySounds.push_back(&object().at<AudioSource>(name));
    // Both ends are included: 1 to 5 makes five sources, 0 to 7 makes eight.
    m_onlyForGear = numbered_sources("AudioGear_", 1, 5);
    m_onlyLuckTurn = numbered_sources("AudioTurnTable_", 0, 4);
    m_onlyBallToBall = numbered_sources("AudioBallCollusion_", 0, 7);
    m_bMyBgmPlay = state().musicSwitch != 0;
    m_bMySoundPlay = state().SoundSwitch != 0;
    set_music_volume(m_bMyBgmPlay ? 1 : 0);
}

AudioManager::Sources AudioManager::numbered_sources(std::string_view prefix, int first, int last) const {
    Sources sources;
    for (int number = first; number <= last; ++number)
        sources.push_back(&object().at<AudioSource>(fmt::format("{}{}", prefix, number)));
    return sources;
}

AudioSource* AudioManager::audible_effect(int index) const {
    return m_bMySoundPlay && index >= 0 && index < std::ssize(m_mySounds) ? m_mySounds[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

void AudioManager::playSound(int nIndex) {
    if (AudioSource* source = audible_effect(nIndex))
        source->play();
}

void AudioManager::overlap(int index, const Sources& pool, bool with_its_clip) {
    // The effect's own source is used while it is free, then the first idle one of the pool. With
    // five gear sources, six gear sounds can run at once and a seventh is dropped. If the switch
    // is off, `playSound` meets the same null and stays silent.
    AudioSource* own = audible_effect(index);
    if (!own || !own->playing())
        return playSound(index);
    const auto idle = std::ranges::find_if_not(pool, &AudioSource::playing);
    if (idle == pool.end())
        return;
    // The collision pool serves whichever index it is called with, so the borrowed source must
    // first take over that effect's clip.
    if (with_its_clip)
        (*idle)->clip = own->clip;
    (*idle)->play();
}

void AudioManager::playBgmSwitch(int nIndex) {
    // An index that matches neither piece, such as -1, stops both.
    for (int index = 0; AudioSource * music : m_myAus)
        index++ == nIndex ? music->play() : music->stop();
}

void AudioManager::setBgmCanPlay(bool bCanPlay) {
    m_bMyBgmPlay = bCanPlay;
    set_music_volume(bCanPlay ? switched_on_volume : 0);
}

void AudioManager::set_music_volume(float volume) {
    for (AudioSource* music : m_myAus)
        music->set_volume(volume);
}

void AudioManager::PauseMusic() {
    // Only what is playing is noted, so that resuming does not start the other piece as well.
    for (AudioSource* music : m_myAus)
        if (music->playing())
            paused_.emplace_back(music)->pause();
}

void AudioManager::ResumeMusic() {
    // The list is emptied as it is read; a second call without a pause between them plays nothing.
    for (AudioSource* music : std::exchange(paused_, {}))
        music->play();
}

void play_sound(int index) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSound(index);
}

} // namespace game
