// The lobby and its dialogs, in every language and screen shape.
#include "driver/targets.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "play/match/match.hpp"

namespace {

using namespace game;

// Takes an audited picture of the lobby, its dialogs and the reward pop-up, once for each set of
// options that every_look() yields. The tests drive the game by taps through test::Match, whose
// constructor has already reached the lobby and closed its greetings. Each step starts from the
// screen that the step before it left open, so the order of the taps matters. A separate test at
// the end compares the places of two buttons across four languages.
class LobbyLooks : public testing::TestWithParam<app::Options> {
protected:
    void look(const char* picture, std::initializer_list<std::string_view> after_taps) {
        play.tap_through(after_taps);
        play.audit(picture);
    }

    test::Match play{GetParam()};
};

TEST_P(LobbyLooks, ANewPlayer) {
    play.audit("lobby");
    // Waiting for the lobby has already closed the gift window, so the game is started again and
    // the window is awaited instead of closed.
    play.restart();
    play("until NewPlayerRewardWindow");
    play("wait 1");
    play.audit("gift");
    look("gift-taken", {"NewPlayerRewardWindow.GetAwardBtn"});
}

TEST_P(LobbyLooks, AVeteransCountersAndTheRooms) {
    play.set_gold(987'654'321);
    state().myDiamond = 99'999;
    grant(AwardType::bill, 987'654'321'000);
    state().m_nMyAccountLevel = Tuning::top_account_level;
    state().myChallengeIndex = 120;
    state().g_nNewPlayerPackageCueOver = 1;
    play("tap HallUIManager.btnChallenge");
    play.restart();
    play.until_lobby();
    play.audit("lobby-veteran");
    look("opponents", {"HallUIManager.btnVsAI"});
    play.tap_through({"HallUIManager.btnGoHome", "HallUIManager.btnVsPlayer"});
    play("reveal HallUIManager.btnMatchLevel[7]");
    play.audit("rooms");
}

TEST_P(LobbyLooks, TheDialogs) {
    look("settings", {"HallUIManager.btnSetting"});
    look("languages", {"MySetting.btn_setLanguage"});
    look("language-switch", {"btn_traditional"});
    // Both the language list and the settings panel have to go before the next tap can reach the
    // lobby.
    play.tap_through({"btn_cancle", "MySetting.btnGoHome"});

    play("tap HallUIManager.btnChallenge");
    play("wait 3");
    look("table-settings", {"UIManager.btn_setting"});
    look("restart", {"MySetting.btn_restart"});
    // The restart prompt of the last picture is still open; it is declined first, and the settings
    // are then opened anew to reach the way out.
    look("leave", {"DialogPrompt.btn_returnGame", "UIManager.btn_setting", "MySetting.btn_goHall"});
    play("tap DialogPrompt.btn_exitGame");
    play.until_lobby();
    look("energy", {"HallUIManager.btnEnergy"});
    // Without gold the level's fee cannot be paid, which is what brings up the picture's dialog.
    play.set_gold(0);
    look("fee-video", {"DialogBuyEnergy.btn_close", "HallUIManager.btnVsAI", "HallUIManager.btnLevel[0]"});
}

TEST_P(LobbyLooks, TheRewards) {
    // The trailing arguments choose the overload of setRewardInfo: five fill a single reward, six
    // fill a row of several.
    const auto reward = [&](const char* picture, bool video, auto... filling) {
        GetReward::open(HallUIManager::Instance()->object(), video).setRewardInfo(filling...);
        play("wait 1");
        play.audit(picture);
        play.tap_through({"GetReward.btn_normalReward"});
    };
    reward("reward-video", true, true, 0, 1'000'000, 0, 0);
    reward("reward-lent-cue", false, true, 35, 1, 0, 30);
    reward("reward-four", false, 20'000'000, 1, 500, 20, "4-1", static_cast<int>(AwardType::cue));
}

// The templates and the code move the bottom menu's buttons for the English texts, and must agree on when.
TEST(LobbyMenu, TheSettingsButtonStandsClearOfRedeemInEveryDeviceLanguage) {
    // The first language, en_US, sets the reference, and the later ones must match its rectangle
    // exactly.
    std::optional<engine::Rect> english;
    for (const char* language : {"en_US", "fr_FR", "zh_CN", "zh_TW"}) {
        const test::Match play({.language = language});
        const engine::Rect settings = driver::need_target("HallUIManager.btnSetting").screen_rect();
        const engine::Rect redeem = driver::need_target("HallUIManager.btn_myGetCode").screen_rect();
        EXPECT_TRUE(settings.overlap(redeem).empty()) << language;
        if (!english)
            english = settings;
        EXPECT_EQ(settings, *english) << language;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, LobbyLooks, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
