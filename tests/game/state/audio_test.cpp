/*
 * Asks the AudioManager for sounds and music and reads from the engine's mixer what was really
 * played. The mixer pairs a clip's path with a count, and swapping its record for an empty one
 * between steps makes a check see just the step before it.
 */
#include "engine/audio/audio_source.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "support/bare_game.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using engine::mixer;
using testing::ElementsAre;
using testing::Pair;

class Audio : public test::BareGame {
protected:
    static AudioManager& audio() { return *AudioManager::Instance(); }
    static engine::AudioSource& source(const char* name) { return audio().object().at<engine::AudioSource>(name); }
};

// The 20 requests come with no frame between them, and nine are played while the rest are dropped.
// Of the indexes -1, 35 and 36 just one leads to a play.
TEST_F(Audio, EffectsOverlapAsFarAsTheirPoolsGo) {
    for (int i = 0; i < 20; ++i)
        audio().playBallCollusionSound(Sound::AudioCollusionBall2);
    for (const int index : {-1, 35, 36})
        audio().playSound(index);
    EXPECT_THAT(std::exchange(mixer().plays, {}),
                ElementsAre(Pair("Audio/AudioCollusionBall2", 9), Pair("Audio/BallUpLevelBtn", 1)));
    for (int i = 0; i < 20; ++i)
        audio().playGearSound();
    EXPECT_THAT(mixer().plays, testing::AllOf(testing::SizeIs(6), testing::Each(Pair(testing::_, 1))));
}

TEST_F(Audio, TheStoredSwitchesSilenceTheNextSceneWithItsPoolsAndButtons) {
    make(R"(<button size="100"/>)");
    tap({0, 0});
    EXPECT_THAT(std::exchange(mixer().plays, {}), ElementsAre(Pair("Audio/AudioBtnClick", 1)));

    // The switches are stored before the sound object is made anew, as it is the new object that
    // must start out silent. The button from before stays and must fall silent too.
    state().SoundSwitch = state().musicSwitch = 0;
    audio().object().destroy();
    frames(1);
    instantiate("Audio/SoundObject");
    tap({0, 0});
    audio().playGearSound();
    audio().playLuckTurnSound();
    audio().playBallCollusionSound(Sound::AudioCollusionBall0);
    EXPECT_THAT(mixer().plays, testing::IsEmpty());
    EXPECT_EQ(source("BgmGame").volume(), 0);
}

// The second piece takes over from the first, so the resume must bring back BgmBallRoom alone.
TEST_F(Audio, OnePieceOfMusicPlaysAndOnlyThatOneResumes) {
    audio().playBgmSwitch(BgmGame);
    audio().playBgmSwitch(BgmBallRoom);
    audio().PauseMusic();
    EXPECT_FALSE(source("BgmBallRoom").playing());
    audio().ResumeMusic();
    EXPECT_TRUE(source("BgmBallRoom").playing());
    EXPECT_FALSE(source("BgmGame").playing());
}

} // namespace
