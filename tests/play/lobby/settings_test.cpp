// The settings panel, in the lobby and at the table.
#include "driver/targets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/device.hpp"
#include "engine/render/sprite.hpp"
#include "game/state/language_manager.hpp"
#include "play/match/match.hpp"
#include "support/settings_file.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using std::tuple;
using testing::ElementsAre;

// Works the switches, the language list and the ways out of the settings panel, from the lobby and
// from a table in several modes. Results are read from the game's state, from stored keys and from
// what is drawn on the screen. To compare languages, wording() gathers what one screen shows and
// tour() does so along a fixed path of screens. The last test starts its own game, because it
// needs a configuration with a web site.
class SettingsPanel : public testing::Test {
protected:
    void open_at_table(int mode) {
        play("enter {}", mode);
        play("wait 3");
        // This mode opens with a dialog over the table, which has to be answered before the
        // settings button can be reached.
        if (mode == GameModeLuckyTarget)
            play.tap_through({"DialogLuckyTraget.btn_challenge"});
        play.tap_through({"UIManager.btn_setting"});
    }

    /// The texts and the pictures on the screen, less the digits of what is drawn by chance.
    std::set<std::string> wording() {
        // A set drops repeats and order, so two visits to a screen compare equal even if its
        // objects are walked differently.
        std::set<std::string> seen;
        world().root().visit([&](const SceneObject& object) {
            if (!object.shown())
                return false;
            if (const auto* text = object.get<ui::Text>()) {
                std::string words = text->text();
                // Without their digits, "Level 12" and "Level 7" both become "Level ", so amounts
                // that differ by chance do not make two tours unequal.
                std::erase_if(words, [](char letter) { return letter >= '0' && letter <= '9'; });
                seen.insert(words);
            }
            // Pictures count by their path, so one that is exchanged for another language shows up
            // as a difference.
            if (const auto* image = object.get<ui::Image>(); image && image->sprite())
                seen.insert(image->sprite()->path);
            return true;
        });
        return seen;
    }

    /// The wording of the lobby, of some screens over it, and of the table.
    std::vector<std::set<std::string>> tour() {
        play.until_lobby();
        std::vector<std::set<std::string>> screens{wording()};
        // Each button stands on the screen that the previous tap opened: opponents, back, shop,
        // back, practice table, settings. With the lobby that makes seven sets, and the tour ends
        // at the table with the settings open.
        for (const char* button : {"HallUIManager.btnVsAI", "HallUIManager.btnGoHome", "HallUIManager.btnShop",
                                   "MyShop.btnGoHome", "HallUIManager.btnFreePractice", "UIManager.btn_setting"}) {
            play.tap_through({button});
            screens.push_back(wording());
        }
        return screens;
    }

    test::Match play;
};

TEST_F(SettingsPanel, EachSwitchIsStoredAndDrawnAsItWasLeft) {
    // Each switch starts on, is turned off, survives a restart and is turned on again, so a stored
    // 0 and a stored 1 are both seen.
    for (const auto& [button, key] : {tuple{"MySetting.btn_openMusic", "qv_dorvu_music"},
                                      {"MySetting.btn_openSound", "qv_dorvu_sound"},
                                      {"MySetting.btn_openVibrate", "qv_dorvu_vibrate"},
                                      {"MySetting.btn_left", "qv_dorvu_shoot_left"}}) {
        SCOPED_TRACE(key);
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer loses a binding that a lambda captures
        const auto knob = [&] { return driver::need_target(fmt::format("{}/knob", button)).local_position().x; };
        play.tap_through({"HallUIManager.btnSetting", button});
        EXPECT_EQ(play("get {}", key)["value"], 0);
        play.restart();
        play.until_lobby();
        play.tap_through({"HallUIManager.btnSetting"});
        // The knob lies left of its button's middle when off and right of it when on; here it is
        // drawn from the stored value, since the game has just restarted.
        EXPECT_LT(knob(), 0);
        play.tap_through({button});
        EXPECT_GT(knob(), 0);
        EXPECT_EQ(play("get {}", key)["value"], 1);
        // The panel is closed so that the next switch can start from the lobby.
        play.tap_through({"MySetting.btn_returnGame"});
    }
}

TEST_F(SettingsPanel, TheSoundsStopAndTheSliderChangesSideAtOnce) {
    open_at_table(GameModeFreePractice);
    play.tap_through({"MySetting.btn_openSound"});
    // Emptied only after the switch is off, so sounds from entering the table and opening the
    // panel do not count against the silence.
    engine::mixer().plays.clear();
    play.tap_through({"MySetting.btn_left", "MySetting.btn_return"});
    // The slider has to be in the left half already, with no new game in between.
    EXPECT_LT(driver::need_target("myNewSlider").screen_rect().centre().x, world().screen().x / 2);
    play.play_shot(0, 1);
    EXPECT_THAT(engine::mixer().plays, testing::IsEmpty());
}

TEST_F(SettingsPanel, ANewLanguageIsEverywhereAtOnceJustAsAfterARestart) {
    const auto english = wording();
    play.tap_through({"HallUIManager.btnSetting", "MySetting.btn_setLanguage", "btn_traditional", "btn_cancle"});
    // The first choice was cancelled at the question, so the language is still unset. The list
    // stays open for the second choice.
    EXPECT_EQ(state().m_nLanguage, -1);
    play.tap_through({"btn_sample", "DialogSwitchLanguage/btn_sure"});
    EXPECT_EQ(LanguageManager::GetMylangeuageData(), "CN");
    const auto switched = tour();
    EXPECT_NE(switched.front(), english);
    play.restart();
    // After the restart the texts are built from the stored language; any text that the switch had
    // missed would differ here.
    EXPECT_EQ(switched, tour());
}

TEST_F(SettingsPanel, LeavingAsksFirstWhereSomethingIsAtStake) {
    // Each row holds a mode, the text of the question asked on leaving, or null where there is
    // none, and whether the panel offers a restart.
    const tuple<int, const char*, bool> cases[] = {
        {GameModeAiLevel, "100245", false},    {GameModeMatch, "100245", false},
        {GameModeChallenge, "100246", true},   {GameModeLuckyTarget, "100247", false},
        {GameModeFreePractice, nullptr, true}, {GameModeLocalDouble, nullptr, true}};
    for (const auto& [mode, question, may_restart] : cases) {
        SCOPED_TRACE(mode);
        open_at_table(mode);
        EXPECT_EQ(play.shown("MySetting.btn_restart"), may_restart);
        EXPECT_FALSE(play.shown("MySetting.btn_setLanguage"));
        play.tap_through({"MySetting.btn_goHall"});
        // The question is declined once, which leads back to the table, and accepted the second
        // time. Without a question the first tap already leaves.
        if (question) {
            EXPECT_EQ(play.text("DialogPrompt.text_info"), text_of(question));
            play.tap_through({"DialogPrompt.btn_returnGame", "UIManager.btn_setting", "MySetting.btn_goHall",
                              "DialogPrompt.btn_exitGame"});
        }
        play.until_lobby();
        // Leaving costs no gold in these modes, and the room and the mode must both be cleared.
        EXPECT_EQ(tuple(state().nGameMode, state().g_bIsInRoom, play.gold()), tuple(GameModeNone, false, 50000));
    }
}

TEST_F(SettingsPanel, LeavingARankedMatchByADoubleTapCostsItsStarsOnceAndTheStreak) {
    // The loss takes three stars: the one held, then two from the five of level 26, which leaves
    // 3. Were the second tap counted too, no stars would be left there.
    state().m_nMyRankLevel = 27;
    state().m_nMyRankExp = 1;
    state().g_nNowWinStreak = 4;
    open_at_table(GameModeRank);
    play.tap_through({"MySetting.btn_goHall"});
    play.double_tap("DialogPrompt.btn_exitGame");
    EXPECT_EQ(play.rank(), std::pair(26, 3));
    EXPECT_EQ(state().g_nNowWinStreak, 0);
}

TEST_F(SettingsPanel, RestartingAChallengeAsksFirstAndCostsOneEnergy) {
    open_at_table(GameModeChallenge);
    // Declining must be free, so the energy is checked before the restart is confirmed.
    play.tap_through({"MySetting.btn_restart", "DialogPrompt.btn_returnGame"});
    EXPECT_EQ(state().myEnergy, 10);
    play.tap_through({"UIManager.btn_setting", "MySetting.btn_restart"});
    // One restart costs one energy, so a second tap that got through would leave 8.
    play.double_tap("DialogPrompt.btn_restart");
    EXPECT_EQ(state().myEnergy, 9);
}

TEST_F(SettingsPanel, WithoutAWebSiteThereAreNoLinks) {
    play.tap_through({"HallUIManager.btnSetting"});
    EXPECT_FALSE(play.shown("MySetting.userUrlBtn") || play.shown("MySetting.privacyUrlBtn"));
}

TEST(SettingsLinks, OpenTheWebSitesPages) {
    const test::SettingsFile settings(std::map<std::string, std::string>{{"web_site", "https://example.org"}});
    std::vector<std::string> opened;
    test::Play play({.config = settings.path()});
    // test::Play does not deal with the greetings as test::Match does, so the consent is set and
    // the gift window awaited and closed by hand.
    play("set qv_rh5w_agree_privacy 1");
    play("until NewPlayerRewardWindow");
    play("wait 1");
    play.tap_through({"NewPlayerRewardWindow.CLoseBtn"});
    // The addresses are recorded in place of being opened. The list is declared before the game
    // and so outlives it.
    engine::device().open_url = [&](const std::string& address) { opened.push_back(address); };
    play.tap_through({"HallUIManager.btnSetting", "MySetting.userUrlBtn", "MySetting.privacyUrlBtn"});
    play.audit("settings-links");
    EXPECT_THAT(opened,
                ElementsAre("https://example.org/games/services.html", "https://example.org/games/privacy.html"));
}

} // namespace
