// The test buttons and panels. Their templates show them only with --developer, as a forced win pays real rewards.
#include "engine/ui/input_field.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/modes/challenge_bar.hpp"
#include "game/modes/typed_number.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/shot_bonus.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/power_slider.hpp"
#include "game/table/table_screens.hpp"

namespace game {

namespace {

/// The row of test buttons along the foot of the table.
class TableTestButtons : public Behaviour {
    // The count of paid tiers that a forced win stores, which the welcome view then reads as every
    // prize won.
    static constexpr int lucky_tiers = 3;

    void on_create() override {
        btn_test->on_click(this, &TableTestButtons::OnTest);
        btn_win->on_click(this, &TableTestButtons::OnTestWin);
        btn_lose->on_click(this, &TableTestButtons::OnTestLose);
        btn_shootForSetPower->on_click(this, &TableTestButtons::ShootForSetPower);
        btn_showToHoleDistance->on_click(this, &TableTestButtons::OnShowBallToHoleDistance);
        label_switch();
    }

    void on_start() override {
        // The number is the layout index, so it is shown in the lucky target mode and hidden in
        // the others.
        text_nowStage->set_number(state().getLuckyTargetIndex);
        text_nowStage.set_active(state().nGameMode == GameModeLuckyTarget);
    }

    // Rebuilds the label from the shared flag. It runs on creation too, since the flag belongs to
    // the game state and may already be on.
    void label_switch() const {
        btn_test.object().get_below<ui::Text>()->set_text(
            fmt::format("速度判定{}", state().g_nCanSetSpeedTooFastChangeFixTime ? "True" : "False"));
    }

    void OnTest() const {
        state().g_nCanSetSpeedTooFastChangeFixTime = !state().g_nCanSetSpeedTooFastChangeFixTime;
        label_switch();
    }

    // Elsewhere a win goes through the usual result check. The lucky target instead gets its
    // success prompt with all three tiers paid, which also moves the layout index on by one. The
    // diamonds are granted here, because the prompt only displays amounts, and the tier count then
    // closes the day's prizes.
    static void OnTestWin() {
        if (state().nGameMode != GameModeLuckyTarget)
            return decide_frame(true);
        UIManager::Instance()->ShowLuckyTargetPrompt(LuckyTargetPromptType::Success, true, true, true);
        grant(AwardType::diamond, Tuning::list_luckyShootTargetReward.back());
        state().g_nTodayLuckyShootGetReawrdCount = lucky_tiers;
    }

    // A loss takes the same path in all modes, the lucky target included.
    static void OnTestLose() { decide_frame(false); }
    static void ShootForSetPower() { UIManager::Instance()->spr_myNewSlider->ShootBySetPower(); }
    static void OnShowBallToHoleDistance() { state().m_cueBallController->ShowAllBallToHoleDistance(); }

    Field<ui::Button> btn_test{this, "btn_test"};
    Field<ui::Button> btn_win{this, "btn_win"};
    Field<ui::Text> text_nowStage{this, "text_nowStage"};
    Field<ui::Button> btn_lose{this, "btn_lose"};
    Field<ui::Button> btn_shootForSetPower{this, "btn_shootForSetPower"};
    Field<ui::Button> btn_showToHoleDistance{this, "btn_showToHoleDistance"};
};
REGISTER_BEHAVIOUR(TableTestButtons);

/// Sets the cue's power and five constants of the balls, for the rest of the run.
class MyTestSet : public Behaviour {
    /// Of the rows after the first.
    static constexpr std::array constants{&Tuning::g_fColorBallStaticDrag, &Tuning::g_fColorBallLowSpeedDrag,
                                          &Tuning::g_fColorBallInitPosPlusX, &Tuning::g_fColorBallInitPosPlusY,
                                          &Tuning::g_fColorBallInitPosPlusY2};

    // Row 0 is the cue's power and is handled apart. The rows after it pair with the constants in
    // order, so the template's two lists need at least six entries each, and a reordered constant
    // would land beside the wrong field.
    void on_create() override {
        btn_sure[0]->on_click(this, &MyTestSet::set_total_power);
        for (int row = 1; float Tuning::*constant : constants) {
            input_inputField[row]->set_text(fmt::format("{}", state().*constant));
            // The row and the member pointer are captured by value, since both change before a
            // click can come.
            btn_sure[row]->on_click(this, [this, row, constant] {
                // Text that is no number writes the current value back, so a typing slip changes
                // nothing. A valid entry takes effect at once in the shared state.
                state().*constant = typed_number<float>(input_inputField[row]->text()).value_or(state().*constant);
            });
            ++row;
        }
    }

    // The typed figure is the total the player should end up with, bonus included. Text that is no
    // whole number, zero and negative totals are ignored without a message.
    void set_total_power() const {
        const auto total = typed_number<int>(input_inputField[0]->text());
        if (!total || *total <= 0)
            return;
        GameManager& game = state();
        // The bonus is taken off before storing: a total of 100 with a bonus of 20 stores 80.
        // TestSetCueMaxStep follows, so that it sees the new power.
        game.g_nCueMaxPower = *total - ShotBonus::total().power;
        game.TestSetCueMaxStep();
    }

    FieldList<ui::InputField> input_inputField{this, "input_inputField"};
    FieldList<ui::Button> btn_sure{this, "btn_sure"};
};
REGISTER_BEHAVIOUR(MyTestSet);

/// Sets the next challenge stage, in the lobby.
class ChangeChallengeIndex : public Behaviour {
    void on_create() override {
        input_inputField->on_end_edit(this, &ChangeChallengeIndex::End_InputContent);
        btn_changeIndex->on_click(this, &ChangeChallengeIndex::OnSureChallengeIndexClick);
    }

    // Leaving the field just logs the text. The stage changes when the button is pressed.
    static void End_InputContent(const std::string& inp) { log::info("文本内容:{}", inp); }

    void OnSureChallengeIndexClick() const {
        HallUIManager& lobby = *HallUIManager::Instance();
        const std::string& entry = input_inputField->text();
        // An empty field gets its own prompt, apart from the one for an entry that is not a valid
        // stage.
        if (entry.empty())
            return lobby.showPrompt("请输入想挑战的关卡id", true);
        const auto stage = typed_number<int>(entry);
        // Stage 0 is accepted. Negative numbers and other text are refused before the state is
        // touched, but no upper limit is checked here.
        if (!stage || *stage < 0) {
            log::info("OnSureChallengeIndexClick error:'{}' is no stage number", entry);
            return lobby.showPrompt("输入的挑战关卡不合法", true);
        }
        // The index is stored before the refresh, so the lobby redraws with the new stage. The
        // challenge bar reads the same value when it is created and derives its shots from it.
        state().myChallengeIndex = *stage;
        lobby.refreshPlayModeNums();
    }

    Field<ui::InputField> input_inputField{this, "input_inputField"};
    Field<ui::Button> btn_changeIndex{this, "btn_changeIndex"};
};
REGISTER_BEHAVIOUR(ChangeChallengeIndex);

} // namespace

} // namespace game
