// What a player hears of a frame, from the break to the result.
#include "engine/audio/mixer.hpp"
#include "match.hpp"

namespace {

using namespace game;

/// The starts of each sound since the last call.
std::map<std::string, int> heard() {
    // Taking the counters also empties them, so two calls never report the same sound twice. The
    // folder is cut from the name: "a/b" becomes "b", and a name without a slash stays whole
    // because npos + 1 wraps to 0.
    std::map<std::string, int> plays;
    for (auto& [clip, count] : std::exchange(engine::mixer().plays, {}))
        plays[clip.substr(clip.find('/') + 1)] = count;
    return plays;
}

// Adds up the variants of one sound, since a test cannot know which variant was played. A sound
// that was not heard counts as 0.
int any_of(const std::map<std::string, int>& plays, std::initializer_list<const char*> sounds) {
    int count = 0;
    for (const char* sound : sounds)
        count += plays.contains(sound) ? plays.at(sound) : 0;
    return count;
}

TEST(TableSounds, TheBreakStrikesClicksAndThumps) {
    test::Match play;
    play("enter 0 0");
    play("wait 3");
    // Throws away what was heard on the way in, so that the counts belong to the shot alone.
    heard();
    play("shoot 0 1");
    play("settle");
    const auto plays = heard();
    EXPECT_EQ(any_of(plays, {"AudioKickBall0"}), 1) << "a full pull strikes hard";
    EXPECT_GT(any_of(plays, {"AudioCollusionBall0", "AudioCollusionBall1", "AudioCollusionBall2"}), 5);
    EXPECT_GT(any_of(plays, {"AudioCollusion"}), 0) << "the cushions";
}

TEST(TableSounds, APotDropsAndAMissHandsTheTurnOverAloud) {
    test::Match play;
    play.enter_cleared(GameModeAiLevel);
    play("until CueBallController");
    play("wait 0.5");
    heard();
    // Potting the 1 puts the player on the low group, which is what makes the 9 below a wrong
    // first ball.
    play.pot(1);
    auto plays = heard();
    EXPECT_EQ(any_of(plays, {"AudioInHole0", "AudioInHole1", "AudioInHole2"}), 1);
    EXPECT_EQ(any_of(plays, {"AudioKickBall2"}), 1) << "a soft pull strikes softly";
    EXPECT_EQ(any_of(plays, {"AudioChangePlayer"}), 0) << "a pot keeps the turn";

    // Needs no clearing beforehand, because the call after the pot already emptied the counters.
    play.hit(9);
    plays = heard();
    EXPECT_EQ(any_of(plays, {"AudioChangePlayer"}), 1) << "the other group's ball first is a foul";
    EXPECT_EQ(any_of(plays, {"AudioInHole0", "AudioInHole1", "AudioInHole2"}), 0);
}

TEST(TableSounds, EachResultHasItsJingle) {
    test::Match play;
    for (const bool won : {true, false}) {
        play("enter 0 0");
        // The second round runs in the same game, so entrance sounds and anything left from the
        // first result are dropped here.
        heard();
        play.end_frame(won, 1.5);
        const auto plays = heard();
        EXPECT_EQ(any_of(plays, {"AudioGameWin"}), won ? 1 : 0);
        EXPECT_EQ(any_of(plays, {"AudioGameLose"}), won ? 0 : 1);
    }
}

} // namespace
