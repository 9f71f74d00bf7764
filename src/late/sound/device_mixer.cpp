/*
 * Plays clips through SDL_mixer. A clip gets a voice number in play() and goes, by the size of its
 * file, to the music stream or to an effect channel; the other methods use the number to find
 * where it sounds. Once a channel is given to a newer effect, the older number is no longer found.
 * The mixed samples pass through finish_mix on the audio thread, first to the limiter and then to
 * the listener. Without a device, play() leaves the work to the base class.
 */
#include "late/sound/device_mixer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/muted_errors.hpp"
#include "engine/package/resources.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;               // 23 ms
// About 6 seconds of 16-bit stereo at 44100 Hz.
constexpr std::uintmax_t largest_effect = 1 << 20; // bytes

/// Floating-point samples can sum to more than full scale, which leaves the limiter something to work on.
bool open_device() {
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The final 0 allows no change of format, so SDL converts for the device and finish_mix can
    // count on floats.
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, 2, buffer_samples, nullptr, 0) == 0)
        return true;
    // Undoes the start above, so that a failed opening leaves nothing running.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The clamp matters below 0 too, since SDL_mixer takes a negative volume as a question and changes
// nothing. 0.5 gives 64 of 128.
int level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

DeviceMixer::DeviceMixer(Listener listener) : listener_(std::move(listener)), open_(open_device()) {
    if (!open_) {
        log::info("there is no sound device, so the game is silent");
        return;
    }
    // As many channels as the table has entries, so that an index into channels_ is also SDL's
    // channel number.
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
    // Comes last, because the audio thread may call finish_mix from here on.
    Mix_SetPostMix(finish_mix, this);
}

DeviceMixer::~DeviceMixer() {
    if (!open_)
        return;
    // The callback goes first, as it uses this object from another thread. Music and effects are
    // freed while the device is still open, which SDL_mixer requires.
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceMixer::finish_mix(void* mixer, unsigned char* bytes, int length) {
    auto& self = *static_cast<DeviceMixer*>(mixer);
    // The length is in bytes: 8192 make 2048 floats, or 1024 stereo frames.
    const std::span samples(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
    self.limiter_.apply(samples);
    if (self.listener_)
        self.listener_(samples);
}

std::optional<int> DeviceMixer::channel_of(Voice voice) const {
    // Voice 0 marks a channel that has not been used yet, so a match on it does not count.
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return voice == 0 || found == channels_.end() ? std::nullopt : std::optional<int>(found - channels_.begin());
}

/// When all are busy, the oldest effect gives way.
int DeviceMixer::vacant_channel() const {
    const auto number = [&](const Channel& channel) { return static_cast<int>(&channel - channels_.data()); };
    // False sorts before true, so an idle channel comes first, then the busy one-shot effect with
    // the lowest voice. A loop gives way only when the channels are all busy with loops. A paused
    // channel counts as busy.
    return number(*std::ranges::min_element(channels_, {}, [&](const Channel& channel) {
        return std::tuple(Mix_Playing(number(channel)) != 0, channel.loop, channel.voice);
    }));
}

bool DeviceMixer::start_effect(const std::filesystem::path& file, Voice voice, float volume, bool loop) {
    // Loaded effects stay here until the mixer is destroyed, so a repeated clip is not read again.
    // A failed load leaves an empty entry, which the next call tries to fill.
    auto& samples = effects_[file];
    if (!samples)
        samples.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!samples)
        return false;
    const int channel = vacant_channel();
    Mix_HaltChannel(channel);
    // Overwriting the entry cuts off the former voice, whose owner can then no longer stop or
    // change the new effect.
    channels_[static_cast<std::size_t>(channel)] = {voice, loop};
    Mix_Volume(channel, level(volume));
    // -1 repeats without end, and 0 means no repeat; for music, 1 plays once.
    return Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0) == channel;
}

bool DeviceMixer::start_music(const std::filesystem::path& file, Voice voice, float volume, bool loop) {
    // Freeing the former music also stops it, so it is gone even when the new file fails to load.
    music_.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    music_voice_ = voice;
    Mix_VolumeMusic(level(volume));
    return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
}

Mixer::Voice DeviceMixer::play(const std::string& clip, float volume, bool loop) {
    if (!open_)
        return Mixer::play(clip, volume, loop);
    // Counted up before use, so the first voice is 1 and 0 stays free to mean failure.
    const Voice voice = ++last_voice_;
    if (const auto file = resources().file(clip + ".wav")) {
        const bool is_long = std::filesystem::file_size(*file) > largest_effect;
        if (is_long ? start_music(*file, voice, volume, loop) : start_effect(*file, voice, volume, loop))
            return voice;
    }
    log::missing("there is no sound '{}'", clip);
    return 0;
}

void DeviceMixer::stop(Voice voice) {
    if (is_music(voice))
        music_.reset();
    else if (const auto channel = channel_of(voice))
        Mix_HaltChannel(*channel);
    else
        Mixer::stop(voice);
}

void DeviceMixer::set_paused(Voice voice, bool paused) {
    if (is_music(voice))
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    else if (const auto channel = channel_of(voice))
        (paused ? Mix_Pause : Mix_Resume)(*channel);
    else
        Mixer::set_paused(voice, paused);
}

void DeviceMixer::set_volume(Voice voice, float volume) {
    if (is_music(voice))
        Mix_VolumeMusic(level(volume));
    else if (const auto channel = channel_of(voice))
        Mix_Volume(*channel, level(volume));
}

bool DeviceMixer::playing(Voice voice) const {
    if (is_music(voice))
        return Mix_PlayingMusic() && !Mix_PausedMusic();
    // SDL_mixer counts a paused channel as playing, hence the second test.
    const auto channel = channel_of(voice);
    return channel ? Mix_Playing(*channel) && !Mix_Paused(*channel) : Mixer::playing(voice);
}

} // namespace engine

/// What the engine looks up when it has loaded this library.
extern "C" [[gnu::visibility("default")]] engine::Mixer* baize_new_device_mixer() {
    // The caller owns the mixer and has to delete it.
    return new engine::DeviceMixer();
}
