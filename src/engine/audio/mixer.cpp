/*
 * Keeps each voice as an end time against the world's real time, and makes no sound. Voices that
 * have run out are dropped when another clip starts.
 */
#include "engine/audio/mixer.hpp"

#include "engine/package/resources.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
constexpr double effect_bytes_per_second = 44100 * 2; // effects are mono, of 16 bits
}

Mixer::Voice Mixer::play(const std::string& clip, float, bool loop) {
    const auto file = resources().file(clip + ".wav");
    if (!file) {
        log::missing("there is no sound '{}'", clip);
        return 0;
    }
    const double now = world().real_time();
    std::erase_if(voices_, [&](const auto& voice) { return voice.second.end <= now; });
    // The length comes from the file's size: 176,400 bytes last 2 seconds.
    const double length = static_cast<double>(std::filesystem::file_size(*file)) / effect_bytes_per_second;
    // The counter is raised first, so voices begin at 1 and 0 stays free for none. An infinite end
    // keeps a loop out of the sweep above.
    voices_[++last_voice_].end = loop ? std::numeric_limits<double>::infinity() : now + length;
    ++plays[clip];
    return last_voice_;
}

void Mixer::stop(Voice voice) {
    voices_.erase(voice);
}

void Mixer::set_paused(Voice voice, bool paused) {
    if (const auto found = voices_.find(voice); found != voices_.end())
        found->second.paused = paused;
}

bool Mixer::playing(Voice voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && !found->second.paused && found->second.end > world().real_time();
}

} // namespace engine
