#pragma once

#include "engine/audio/mixer.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

/// Plays one clip at a time, and falls silent with its object. Its tag is "audio", with `clip`, `loop` and `autoplay`.
class AudioSource : public Behaviour {
public:
    std::string clip;
    bool loop = false;

    /// From the start; after a pause, from there.
    void play();
    void stop();
    void pause();
    bool playing() const { return mixer().playing(voice_); }
    float volume() const { return volume_; }
    void set_volume(float volume);

    void configure(const Attributes& attributes) override;

private:
    void on_start() override;
    void on_disable() override { stop(); }
    void on_pause(bool paused) override { mixer().set_paused(voice_, paused || paused_); }

    Mixer::Voice voice_ = 0;
    float volume_ = 1;
    bool paused_ = false;
    bool autoplay_ = false;
};

} // namespace engine
