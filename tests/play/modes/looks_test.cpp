// The screens of the challenge, the lucky target and the editor, in every language and screen shape.
#include "../match/match.hpp"
#include "game/match/ui_manager.hpp"
#include "game/table/table_screens.hpp"

namespace {

using namespace game;

// Brings up the screens of these modes in the states a player or developer can meet and audits a
// picture of each. The suite runs once for each look supplied by the shared list, and its options
// start the game. States that would take long to play are reached by setting counters, sending
// signals or calling the screen manager directly, so the order of those steps decides which
// picture is taken.
class ModeLooks : public testing::TestWithParam<app::Options> {};

void look(test::Play& play, std::string_view picture) {
    // Gives a screen that has just opened time to settle before it is captured.
    play("wait 0.6");
    play.audit(picture);
}

TEST_P(ModeLooks, TheChallenge) {
    test::Match play(GetParam());
    play("enter 5 120");
    play("wait 2");
    look(play, "longer-line");
    play("tap DialogSuperLine.btn_diamond");
    // Reports a shot as used without playing one. Stage 120 allows 3, so this leaves 2 for the
    // picture, and the two further signals below use them up and bring the relive dialog.
    mode_signals().stage_shot_used.emit();
    look(play, "challenge");
    mode_signals().stage_shot_used.emit();
    mode_signals().stage_shot_used.emit();
    look(play, "relive");
}

TEST_P(ModeLooks, TheLuckyTarget) {
    test::Match play(GetParam());
    play("enter 6");
    look(play, "lucky-welcome");
    play("tap DialogLuckyTraget.btn_challenge");
    look(play, "lucky-table");
    // The free shot is spent and one prize is won, so entering again shows the replay offer
    // instead of the welcome.
    state().g_nTodayLuckyShootCount = 0;
    state().g_nTodayLuckyShootGetReawrdCount = 1;
    play("enter 6");
    look(play, "lucky-replay");
    UIManager::Instance()->ShowLuckyTargetPrompt(LuckyTargetPromptType::Failure, false, false, false);
    look(play, "lucky-failure");
    // Three is the full set of prizes, which turns the same view into its finished state.
    state().g_nTodayLuckyShootGetReawrdCount = 3;
    UIManager::Instance()->ShowLuckyTargetInfo();
    look(play, "lucky-all-won");
}

TEST_P(ModeLooks, TheEditorAndTheDeveloperTools) {
    // The parameter is shared and read-only, so the developer switch is set on a copy.
    app::Options options = GetParam();
    options.developer = true;
    test::Match play(options);
    look(play, "stage-picker");
    play("enter 9");
    play("tap btn_tuning");
    look(play, "editor");
}

INSTANTIATE_TEST_SUITE_P(Every, ModeLooks, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
