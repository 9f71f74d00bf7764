/*
 * Drives one mixer voice at a time. A pause keeps the voice, so that the next play resumes it,
 * while any other play stops it and starts the clip anew.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/templates/attributes.hpp"

namespace engine {

REGISTER_TAG(AudioSource, "audio");

void AudioSource::configure(const Attributes& attributes) {
    clip = attributes.text("clip");
    loop = attributes.flag("loop");
    autoplay_ = attributes.flag("autoplay");
}

void AudioSource::on_start() {
    if (autoplay_)
        play();
}

void AudioSource::play() {
    if (std::exchange(paused_, false))
        return mixer().set_paused(voice_, false);
    stop();
    voice_ = mixer().play(clip, volume_, loop);
}

void AudioSource::stop() {
    paused_ = false;
    if (voice_ != 0)
        mixer().stop(std::exchange(voice_, 0));
}

void AudioSource::pause() {
    // A second pause finds the voice not playing, so the earlier flag has to count.
    paused_ = paused_ || playing();
    mixer().set_paused(voice_, paused_);
}

void AudioSource::set_volume(float volume) {
    mixer().set_volume(voice_, volume_ = volume);
}

} // namespace engine
