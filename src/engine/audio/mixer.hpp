#pragma once

#include "engine/core/services.hpp"

#include <map>
#include <string>

namespace engine {

/// Plays clips, which are resource paths of WAV files without the extension.
///
/// This class is the silent mixer: it keeps time by the game's frames and counts what was asked of it. The game in a
/// window puts one that sounds in its place.
class Mixer {
public:
    /// Names one playing of a clip; 0 is none.
    using Voice = unsigned;

    virtual ~Mixer() = default;

    virtual Voice play(const std::string& clip, float volume, bool loop);
    virtual void stop(Voice voice);
    virtual void set_paused(Voice voice, bool paused);
    virtual void set_volume(Voice /*voice*/, float /*volume*/) {}
    /// Started, and neither over, stopped nor paused.
    virtual bool playing(Voice voice) const;

    /// How often each clip has been started on the silent mixer.
    std::map<std::string, int> plays;

private:
    struct Playback {
        double end = 0;
        bool paused = false;
    };
    std::map<Voice, Playback> voices_;
    Voice last_voice_ = 0;
};

inline Mixer& mixer() {
    return service<Mixer>();
}

} // namespace engine
