/*
 * Plays with a disk that is full for a while and checks that the player is told, that the earnings
 * are stored later and that quitting warns of the loss. Each test starts in the lobby, earns
 * diamonds through earn_while_full and then waits, makes room or asks to close.
 */
#include "support/full_disk.hpp"
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// A game in the lobby whose disk fills up while it plays.
class StorageFailure : public testing::Test {
protected:
    StorageFailure() { play("until HallUIManager"); }

    void earn_while_full(int diamonds) {
        // The disk is full for as long as this object exists; make_room ends that by destroying
        // it.
        full.emplace();
        play("set qv_dorvu_diamond {}", diamonds);
        play("wait 0.1");
    }
    void make_room() {
        full.reset();
        play("wait 0.1");
        // Takes away the problems that the failed writes have logged, so that none is left over
        // from the full disk.
        play.driver().take_logged_problems();
    }
    bool notice_shown() const { return play.shown("StorageNoticeSheet"); }

    test::Play play;
    // Declared after play and so destroyed before it: the disk has room again when the game
    // closes.
    std::optional<test::FullDisk> full;
};

TEST_F(StorageFailure, ThePlayerIsToldAtOnceAndReminded) {
    earn_while_full(77);
    EXPECT_TRUE(notice_shown());
    play("wait 10");
    EXPECT_FALSE(notice_shown());
    // About 55 seconds have passed since the failure and there is no reminder yet. The 6 seconds
    // below bring it to 61, so the reminder falls in between.
    play("wait 45");
    EXPECT_FALSE(notice_shown());
    play("wait 6");
    EXPECT_TRUE(notice_shown());
    make_room();
    // Longer than the time to a reminder, so a notice that was still due would have shown.
    play("wait 61");
    EXPECT_FALSE(notice_shown());
}

TEST_F(StorageFailure, WhatWasEarnedIsStoredOnceThereIsRoom) {
    earn_while_full(77);
    make_room();
    EXPECT_TRUE(play("close")["closed"]);
    play.restart();
    EXPECT_EQ(play("get qv_dorvu_diamond")["value"], 77);
}

TEST_F(StorageFailure, AQuitSaysWhatWouldBeLostAndOnlyThenCloses) {
    earn_while_full(77);
    EXPECT_FALSE(play("close")["closed"]);
    play("until HostQuitSheet");
    EXPECT_THAT(play.text("HostQuitSheet.quit_text"), HasSubstr("Nothing since 12:00 could be saved"));
    play("tap HostQuitSheet/host_cancel");
    play("wait 1");
    // Cancelling leaves no consent behind: the next attempt is refused and asks again.
    EXPECT_FALSE(play("close")["closed"]);
    play("until HostQuitSheet");
    play("tap HostQuitSheet/host_confirm");
    EXPECT_TRUE(play("close")["closed"]);
    play.driver().take_logged_problems();
}

} // namespace
