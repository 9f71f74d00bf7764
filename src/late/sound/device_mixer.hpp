#pragma once

#include "engine/audio/limiter.hpp"
#include "engine/audio/mixer.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

struct Mix_Chunk;
struct _Mix_Music; // NOLINT(bugprone-reserved-identifier): the mixer library's own name

namespace engine {

/// The mixer that sounds. On a machine without a sound device it is the silent one.
///
/// A long clip is music: it is read as it plays, and takes the place of the music before it.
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
    struct Channel {
        Voice voice = 0;
        bool loop = false;
    };

    bool start_effect(const std::filesystem::path& file, Voice voice, float volume, bool loop);
    bool start_music(const std::filesystem::path& file, Voice voice, float volume, bool loop);
    bool is_music(Voice voice) const { return music_ && voice == music_voice_; }
    std::optional<int> channel_of(Voice voice) const;
    int vacant_channel() const;
    static void finish_mix(void* mixer, unsigned char* bytes, int length);

    Listener listener_;
    Limiter limiter_;
    std::array<Channel, 48> channels_;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects_;
    std::shared_ptr<_Mix_Music> music_;
    Voice music_voice_ = 0;
    Voice last_voice_ = 0;
    bool open_ = false;
};

} // namespace engine
