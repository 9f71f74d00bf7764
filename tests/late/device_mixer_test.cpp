#include "engine/audio/late_mixer.hpp"
#include "late/sound/device_mixer.hpp"
#include "support/stage.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace engine;

constexpr const char* click = "Audio/AudioBallCollusion_0";

struct Recording {
    float peak = 0;
    int samples_at_peak = 0;
};

/// What the device is sent when a clip is started so many times at once.
Recording record(int starts, float volume) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::vector<float> heard;
    {
        DeviceMixer mixer(
            [&](std::span<const float> samples) { heard.insert(heard.end(), samples.begin(), samples.end()); });
        Mixer::Voice last = 0;
        for (int i = 0; i < starts; ++i)
            last = mixer.play(click, volume, false);
        while (mixer.playing(last))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Recording recording;
    for (const float sample : heard)
        recording.peak = std::max(recording.peak, std::abs(sample));
    for (const float sample : heard)
        recording.samples_at_peak += std::abs(sample) > recording.peak * 0.999f;
    return recording;
}

TEST(DeviceMixer, PlaysRealSamplesAndKeepsABreakFromClipping) {
    test::Stage stage;
    const float single = record(1, 1).peak;
    EXPECT_GT(single, 0.1f);
    EXPECT_NEAR(record(1, 0.5f).peak, single / 2, 0.01f);

    const Recording crowd = record(60, 1);
    EXPECT_NEAR(crowd.peak, Limiter::ceiling, 1e-4f);
    EXPECT_LT(crowd.samples_at_peak, 60) << "the tops of the waves are not cut off";
}

TEST(DeviceMixer, KeepsTrackOfVoicesWithAndWithoutADevice) {
    const char* tune = "Audio/BgmGame";
    for (const auto& [driver, clip] : {std::pair{"dummy", click}, {"dummy", tune}, {"none-such", tune}}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        test::Stage stage;
        DeviceMixer mixer;
        SDL_Delay(2); // a channel is paused by noting the time, and millisecond 0 reads as not paused
        const Mixer::Voice music = mixer.play(clip, 1, true);
        for (int i = 0; i < 100; ++i)
            mixer.play(click, 1, false);
        EXPECT_TRUE(mixer.playing(music)) << driver;
        mixer.set_paused(music, true);
        EXPECT_FALSE(mixer.playing(music)) << driver;
        mixer.set_paused(music, false);
        EXPECT_TRUE(mixer.playing(music)) << driver;
        mixer.stop(music);
        EXPECT_FALSE(mixer.playing(music)) << driver;
    }
}

// The game's mixer loads the sound library once its first picture is up, but opens the device only for the first
// clip, and then plays through it.
TEST(LateMixer, OpensTheDeviceForTheFirstClip) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    test::Stage stage;
    LateMixer mixer;
    mixer.load_soon();
    mixer.set_volume(0, 0.5f);
    EXPECT_FALSE(mixer.playing(0));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const Mixer::Voice voice = mixer.play(click, 1, false);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(mixer.playing(voice));
    mixer.stop(voice);
    EXPECT_FALSE(mixer.playing(voice));
}

} // namespace
