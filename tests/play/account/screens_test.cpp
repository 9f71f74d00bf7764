/*
 * Checks the consent dialog that comes before the lobby, then takes audited pictures of the
 * account dialogs in every look. The consent tests use the plain test::Play, because test::Account
 * already begins in the lobby. The dialogs are opened one after another in a single game, so each
 * must be closed before the next picture.
 */
#include "game/lobby/hall_ui_manager.hpp"
#include "play/account/account.hpp"
#include "support/settings_file.hpp"

namespace {

const std::map<std::string, std::string> with_web_site{{"web_site", "https://example.org"}};

TEST(Privacy, IsAskedBeforeTheLobbyUntilItIsAccepted) {
    const test::SettingsFile settings(with_web_site);
    test::Play play({.config = settings.path()});
    play("until DialogPrivace");
    play("wait 0.5");
    EXPECT_FALSE(play.shown("HallUIManager"));
    play("tap DialogPrivace.btn_cancle");
    EXPECT_TRUE(engine::world().quit_requested());

    // Declining must not be stored as an answer: the next start asks again, and only the start
    // after accepting goes straight to the lobby.
    play.restart();
    play("until DialogPrivace");
    play("wait 0.5");
    play("tap DialogPrivace.btn_sure");
    play("until HallUIManager");
    play.restart();
    play("until HallUIManager");
}

using AccountLook = testing::TestWithParam<app::Options>;

TEST_P(AccountLook, ConsentIsSound) {
    const test::SettingsFile settings(with_web_site);
    // The parameter is constant, so a copy takes the path of the settings.
    app::Options options = GetParam();
    options.config = settings.path();
    test::Play play(options);
    play("until DialogPrivace");
    play("wait 0.5");
    play("tap DialogPrivace.btn_agree");
    play("wait 0.5");
    EXPECT_TRUE(play.shown("DialogPrivace.spr_agree"));
    play.audit("privacy");
}

TEST_P(AccountLook, DialogsAreSound) {
    test::Account play(GetParam());
    play("tap HallUIManager.btn_activite");
    // Page 0 comes last, so the way back to it is tested as well.
    for (const int tab : {1, 2, 3, 0}) {
        play("wait 0.5");
        play("tap PanelHelp.btn_mode[{}]", tab);
        play("wait 0.6");
        for (int page = 0; page < 4; ++page)
            EXPECT_EQ(play.shown(fmt::format("PanelHelp.obj_mode[{}]", page)), page == tab);
        play.audit(fmt::format("help{}", tab));
    }
    play("tap PanelHelp.btn_close");

    for (const char* name : {"DialogGetCode", "DialogLogOff", "DialogRealName"}) {
        // Asking the lobby for the dialog by name avoids the steps that would normally lead to it,
        // such as the real-name gate; destroying it clears the view for the next one.
        engine::SceneObject* dialog = game::HallUIManager::Instance()->GetUI(name);
        play("wait 0.6");
        play.audit(name);
        dialog->destroy();
    }

    // Lets the rating panel appear after the won frame.
    play("set isCommentSuccess 0");
    play("enter 0");
    play.end_frame(true, 5);
    play.audit("rating");
    play("tap closebtn");
    play("gone panel_Comment 1");
}

INSTANTIATE_TEST_SUITE_P(, AccountLook, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
