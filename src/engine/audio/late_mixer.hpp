#pragma once

#include "engine/audio/mixer.hpp"

#include <future>
#include <memory>

namespace engine {

/// The mixer that sounds, from the sound library, which is loaded on another thread once the first picture is up, so
/// that the picture does not wait for it. The device is opened for the first clip; a clip before the library was
/// begun loads it there. Without the library or a sound device the game is silent.
class LateMixer : public Mixer {
public:
    using MakeMixer = Mixer*();

    LateMixer();
    /// Begins loading the library on another thread.
    void load_soon();

    Voice play(const std::string& clip, float volume, bool loop) override { return device().play(clip, volume, loop); }
    // Until the first clip, no voice can be playing, and there is nothing to ask the device.
    void stop(Voice voice) override { current_->stop(voice); }
    void set_paused(Voice voice, bool paused) override { current_->set_paused(voice, paused); }
    void set_volume(Voice voice, float volume) override { current_->set_volume(voice, volume); }
    bool playing(Voice voice) const override { return current_->playing(voice); }

private:
    Mixer& device();

    std::future<MakeMixer*> loading_;
    Mixer silent_;
    std::unique_ptr<Mixer> device_;
    Mixer* current_ = &silent_;
};

} // namespace engine
