// What a game costs, in gold or in energy.
#include "driver/targets.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "play/match/match.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using std::tuple;

// Enters games from the lobby by tapping as a player would, and compares the purse or the energy
// before and after. A test sets the balance, taps a card, lets `game_entered` wait for the table
// and read what was entered, and then leaves through `back_to_lobby`, which restarts the game.
// Many taps are doubled, because a second tap must neither charge nor buy again. `Energy` builds
// on the same helpers for the points that challenges cost.
class Fees : public testing::Test {
protected:
    /// The mode, the room and the fee of the game at the table.
    tuple<int, int, long> game_entered() {
        // The wait has to come first: the state describes the new game only once the table is
        // there.
        play("until UIManager");
        return {state().nGameMode, state().g_nAILevel, state().m_nEnterCostGold};
    }

    void back_to_lobby() {
        play.restart();
        play.until_lobby();
    }

    test::Match play;
};

TEST_F(Fees, EveryRoomChargesWhatItsCardSaysOnceForADoubleTap) {
    constexpr std::array<long, 8> fees{2000, 10'000, 50'000, 200'000, 1'000'000, 5'000'000, 10'000'000, 20'000'000};
    constexpr std::array captions{"2,000", "10K", "50K", "200K", "1M", "5M", "10M", "20M"};
    for (const auto& [mode, opener, cards, rooms] :
         {tuple{GameModeAiLevel, "HallUIManager.btnVsAI", "btnLevel", 6},
          {GameModeMatch, "HallUIManager.btnVsPlayer", "btnMatchLevel", 8}}) {
        for (int room = 0; room < rooms; ++room) {
            const std::string card = fmt::format("HallUIManager.{}[{}]", cards, room);
            SCOPED_TRACE(card);
            const long fee = fees.at(room);
            // Enough for three fees, so a second charge would go through and be noticed: with a
            // fee of 2000, 6000 must become 4000 and not 2000.
            play.set_gold(3 * fee);
            play.tap_through({opener});
            play("reveal {}", card);
            EXPECT_EQ(play.text(card + "/text_coastGold"), captions.at(room));
            play.double_tap(card);
            EXPECT_EQ(game_entered(), tuple(mode, room, fee));
            back_to_lobby();
            EXPECT_EQ(play.gold(), 2 * fee);
        }
    }
}

TEST_F(Fees, ADoubleTapOnAModeEntersNoRoom) {
    play.set_gold(1'000'000);
    // The point is fixed before the first tap, because the second has to land on the same spot
    // after the rooms have opened there.
    const Vec2 point = driver::tap_point(driver::need_target("HallUIManager.btnVsAI")).value();
    for (int tap = 0; tap < 2; ++tap) {
        play.driver().tap(point);
        play("wait 0.15");
    }
    EXPECT_EQ(play.gold(), 1'000'000);
    // Once the rooms have settled, the same point does enter one. Without this the check above
    // would also pass if nothing lay under the pointer.
    play("wait 0.5");
    play.driver().tap(point);
    EXPECT_LT(play.gold(), 1'000'000) << "there is a room under the pointer";
}

TEST_F(Fees, TheFeeIsChargedOnceAlsoWhenACueIsOfferedFirst) {
    // Makes the lobby offer a cue before the game. The gold is read while the offer is still open:
    // 50000 less one fee of 2000.
    state().g_nNewPlayerPackageCueOver = 1;
    play.tap_through({"HallUIManager.btnVsAI"});
    play.double_tap("HallUIManager.btnLevel[0]");
    EXPECT_TRUE(play.shown("VideoFreeCue"));
    EXPECT_EQ(play.gold(), 48000);
}

TEST_F(Fees, AVideoPaysForTheTwoCheapestRoomsUnlessItIsCancelled) {
    for (const auto& [mode, opener, card] :
         {tuple{GameModeAiLevel, "HallUIManager.btnVsAI", "HallUIManager.btnLevel[1]"},
          {GameModeMatch, "HallUIManager.btnVsPlayer", "HallUIManager.btnMatchLevel[1]"}}) {
        SCOPED_TRACE(card);
        // One gold short of the 10000 that room 1 costs. Neither closing the dialog nor breaking
        // off the video may change the purse.
        play.set_gold(9999);
        play.tap_through({opener, card, "DialogVideoPlay.btn_cancle", card});
        play.cancel_video("DialogVideoPlay.btn_videoStart");
        EXPECT_EQ(play.gold(), 9999);
        play.double_tap("DialogVideoPlay.btn_videoStart");
        EXPECT_EQ(game_entered(), tuple(mode, 1, 10000));
        // Time for a late charge to show. The fee is recorded as 10000, yet the purse stays at
        // 9999, as the video has paid.
        play("wait 5");
        EXPECT_EQ(play.gold(), 9999);
        back_to_lobby();
    }
}

TEST_F(Fees, ADearerRoomOrOneWithoutVideosIsRefused) {
    play.set_gold(1999);
    play.tap_through({"HallUIManager.btnVsAI"});
    // Two reasons for refusal: room 2 is too dear for a video even when videos are on, and room 0,
    // just one gold out of reach, has no video to fall back on.
    for (const auto& [room, videos] : {tuple{2, true}, {0, false}}) {
        state().g_bIsNeedVideoAd = videos;
        play("tap HallUIManager.btnLevel[{}]", room);
        EXPECT_THAT(play("tree").dump(), testing::HasSubstr(text_of("100310")));
        // A dialog or a table that opens late would be seen after this wait.
        play("wait 5");
        EXPECT_FALSE(play.shown("DialogVideoPlay") || play.shown("UIManager"));
        EXPECT_EQ(tuple(play.gold(), state().m_nEnterCostGold), tuple(1999, 0));
    }
}

class Energy : public Fees {
protected:
    /// The number and the countdown, as the lobby shows them.
    std::string counter() {
        // The countdown is left out when hidden, so a full counter reads just "10", and comparing
        // with that also proves that no countdown runs.
        const bool counting = play.shown("MyEnergyShow.text_restoreTtime");
        return play.text("MyEnergyShow.text_energy") +
               (counting ? " " + play.text("MyEnergyShow.text_restoreTtime") : "");
    }

    // The stored time is where the current ten-minute period began, so energy is regained counting
    // from noon. The short wait lets the running lobby take up both values.
    void run_down_to(int energy) {
        state().myEnergy = energy;
        play(R"(set qv_dorvu_energy_restore_time "2025-06-10 12:00:00")");
        play("wait 0.1");
    }

    static tuple<int, int> energy_and_diamonds() { return {state().myEnergy, state().myDiamond}; }
};

TEST_F(Energy, AChallengeCostsOnePointWhichIsBackInTenMinutes) {
    play.tap_through({"HallUIManager.btnEnergy"});
    EXPECT_FALSE(play.shown("DialogBuyEnergy")) << "none is sold while it is full";
    play.double_tap("HallUIManager.btnChallenge");
    EXPECT_EQ(std::get<0>(game_entered()), GameModeChallenge);
    back_to_lobby();
    // Ten seconds short of the 600 that a point takes, so the countdown is in its last seconds.
    play("skip 590");
    play("wait 0.1");
    EXPECT_THAT(counter(), testing::StartsWith("9 00:0"));
    play("wait 10");
    EXPECT_EQ(counter(), "10");
}

TEST_F(Energy, CatchesUpAfterTimeAwayAndKeepsThePartOfAPeriod) {
    run_down_to(6);
    // From 6 points at noon, 29:10 minutes make two full periods: 8 points and 50 seconds to go.
    // At 30:10 the third is complete, with 9:50 to go. Reaching the lobby takes some seconds,
    // hence only the start of the text is compared. After two days the count stops at 10.
    for (const auto& [now, shown] :
         {tuple{"2025-06-10 12:29:10", "8 00:4"}, {"2025-06-10 12:30:10", "9 09:4"}, {"2025-06-12 08:00:00", "10"}}) {
        play.restart(now);
        play.until_lobby();
        EXPECT_THAT(counter(), testing::StartsWith(shown));
    }
    EXPECT_EQ(state().myEnergy, 10);
}

TEST_F(Energy, IsSoldForTenDiamonds) {
    run_down_to(0);
    // Enough for two points with 9 left over, one diamond short of a third. The double tap must
    // buy only one: 29 becomes 19.
    state().myDiamond = 29;
    play.tap_through({"HallUIManager.btnChallenge"});
    play.double_tap("DialogBuyEnergy.btn_buy");
    EXPECT_EQ(energy_and_diamonds(), tuple(1, 19));

    back_to_lobby();
    play.tap_through({"HallUIManager.btnEnergy", "DialogBuyEnergy.btn_buy", "HallUIManager.btnEnergy"});
    EXPECT_EQ(play.text("HallUIManager.textDiamond"), "9");
    play("tap DialogBuyEnergy.btn_buy");
    EXPECT_THAT(play("tree").dump(), testing::HasSubstr(text_of("100243")));
    EXPECT_EQ(energy_and_diamonds(), tuple(2, 9));
}

TEST_F(Energy, IsGivenForAVideoThatIsWatchedToItsEnd) {
    run_down_to(8);
    play.tap_through({"HallUIManager.btnEnergy"});
    // A video broken off gives no point, and the diamonds are untouched as well.
    play.cancel_video("DialogBuyEnergy.btn_video");
    EXPECT_EQ(energy_and_diamonds(), tuple(8, 10));
    play.double_tap("DialogBuyEnergy.btn_video");
    play("wait 8");
    EXPECT_EQ(energy_and_diamonds(), tuple(9, 10));

    play.tap_through({"HallUIManager.btnEnergy"});
    // Ten minutes bring the tenth point while the dialog stays open, so its button must check the
    // energy again when tapped and start no video.
    play("skip 600");
    play.tap_through({"DialogBuyEnergy.btn_video"});
    EXPECT_FALSE(play.shown("host_cancel")) << "it filled up while the dialog was open";
}

} // namespace
