#pragma once

#include "engine/audio/limiter.hpp"
#include "engine/audio/mixer.hpp"

#include <array>
#include <functional>
#include <optional>

struct Mix_Chunk;

namespace engine {

/// The mixer that sounds. On a machine without a sound device it is the silent one.
class DeviceMixer : public Mixer {
public:
    using Listener = std::function<void(std::span<const float> samples)>;

    /// The listener hears, on the device's thread, all that the device is sent.
    explicit DeviceMixer(Listener listener = {});
    ~DeviceMixer() override;

    Voice play(const std::string& clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    void set_paused(Voice voice, bool paused) override;
    void set_volume(Voice voice, float volume) override;
    bool playing(Voice voice) const override;

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        Voice voice = 0;
        Samples samples;
        bool loop = false;
    };

    Samples samples_of(const std::string& clip);
    std::optional<int> channel_of(Voice voice) const;
    int vacant_channel() const;
    static void finish_mix(void* mixer, unsigned char* bytes, int length);

    Listener listener_;
    Limiter limiter_;
    std::array<Channel, 48> channels_;
    std::map<std::string, Samples> effects_; ///< music is too large to keep, and goes with its channel
    Voice last_voice_ = 0;
    bool open_ = false;
};

} // namespace engine
