// The pop-up that shows a reward.
#include "driver/targets.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/language_manager.hpp"
#include "play/match/match.hpp"

namespace {

using namespace game;

// Opens the reward pop-up straight over the lobby, fills it by hand and checks what it shows, what
// it grants and how it closes. The fixture counts the calls of the close action, and reads the
// shown amounts back as one line of text. Since open() sets the action on each pop-up, closings
// adds up over a whole test.
class RewardPopUp : public testing::Test {
protected:
    GetReward& open(bool video = false) {
        GetReward& pop_up = GetReward::open(HallUIManager::Instance()->object(), video);
        pop_up.SetActionClose([this] { ++closings; });
        return pop_up;
    }

    /// The counts that are shown, from left to right.
    std::string counts() {
        // Keyed by the horizontal centre, the map sorts the amounts as they stand on the screen,
        // whatever their slot numbers are.
        std::map<float, std::string> by_place;
        for (int slot = 0; slot < 4; ++slot) {
            const std::string count = fmt::format("GetReward.txt_reward[{}]", slot);
            if (play.shown(count))
                by_place[driver::need_target(count).screen_rect().centre().x] = play.text(count);
        }
        std::string row;
        for (const auto& [x, count] : by_place)
            row += row.empty() ? count : " " + count;
        return row;
    }

    test::Match play;
    int closings = 0;
};

TEST_F(RewardPopUp, GrantsNothingAndOutlastsAStrayTap) {
    // Filling the pop-up only displays the 5000; the gold is still 50000 at the end.
    open().setRewardInfo(true, 0, 5000, 0, 0);
    play.tap_through({"GetReward.btn_anywhere"});
    EXPECT_EQ(counts(), "5000");
    play.close_reward();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(play.gold(), 50000);
}

TEST_F(RewardPopUp, LeavesOutWhatIsZero) {
    // A zero amount takes no place. Gold stands in the middle of three amounts, "5 900 2", but
    // leads when there are two or four.
    const std::tuple<int, int, int, const char*, const char*> cases[] = {
        {900, 5, 2, "", "5 900 2"}, {0, 5, 2, "", "5 2"}, {900, 0, 2, "", "900 2"}, {900, 5, 2, "70", "900 5 2 70"}};
    for (const auto& [gold, diamonds, tickets, bill, row] : cases) {
        open().setRewardInfo(gold, 1, diamonds, tickets, bill, static_cast<int>(AwardType::bill));
        play("wait 1");
        EXPECT_EQ(counts(), row);
        play.close_reward();
    }
}

TEST_F(RewardPopUp, AnItemWaitsToBeKeptOrEquipped) {
    const Item cue{AwardType::cue, 16};
    cue.grant();
    // Under an hour the loan is told in minutes, under a day in hours, and beyond that in whole
    // days: 36 hours read as 1.
    const std::tuple<int, int, std::string> loans[] = {
        {0, 30, "(30" + text_of("100529")}, {23, 0, "(23" + text_of("100528")}, {36, 0, "(1" + text_of("100527")}};
    for (const auto& [hours, minutes, duration] : loans) {
        open().setRewardInfo(true, cue.code(), 1, hours, minutes);
        play("wait 1");
        // This tap must leave the pop-up open, as its text is read next.
        play("tap GetReward.btn_anywhere");
        EXPECT_EQ(play.text("GetReward.text_cueNameAndTime"), cue.name() + duration + ")");
        play.tap_through({"GetReward.btn_normalReward"});
    }
    EXPECT_FALSE(cue.equipped());

    open().setRewardInfo(900, 1, 5, 2, "4-1", static_cast<int>(AwardType::cue));
    play("wait 1");
    play.tap_through({"GetReward.btn_equipNow"});
    EXPECT_TRUE(cue.equipped());
    // Three loans and the final row make four closings.
    EXPECT_EQ(closings, 4);
}

TEST_F(RewardPopUp, AVideoGrantsTheRewardOnceMore) {
    const int tickets = state().myTicket;
    open(true).setRewardInfo(true, static_cast<int>(AwardType::ticket), 2, 0, 0);
    play("wait 1");
    play.cancel_video("GetReward.btn_videoReward");
    EXPECT_EQ(state().myTicket, tickets);
    // Two quick taps must count as one video: the tickets rise by 2, not by 4.
    play.double_tap("GetReward.btn_videoReward");
    play("wait 8");
    EXPECT_EQ(counts(), "2");
    play.close_reward();
    EXPECT_EQ(state().myTicket, tickets + 2);
}

} // namespace
