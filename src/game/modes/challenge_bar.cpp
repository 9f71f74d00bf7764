/*
 * Runs the bar of a challenge stage: it sets the shot allowance from the stage number, counts pots
 * and shots, and ends the frame when the shots are gone. The table reaches it through the mode
 * signals connected on creation, which start a stage, report a pot, use up a shot or ask for the
 * longer aim line. The last shot leads either to the relive dialog, whose callback returns to
 * GetRelive, or to decide_frame with a loss. Stage number, player details and the state of the
 * longer line are read from the shared game state.
 */
#include "game/modes/challenge_bar.hpp"

#include "game/match/ui_manager.hpp"
#include "game/modes/challenge_offers.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "game/table/table_screens.hpp"

namespace game {

REGISTER_BEHAVIOUR(ChallengeTopInfo);

namespace {

constexpr int most_shots = 10, fewest_shots = 3, stages_to_a_shot = 10;
constexpr int relive_shots = 3;                                  // of which the miss that led to it takes one
constexpr float heart_break_time = 1.15f, heart_refill_time = 1; // seconds

} // namespace

// The flag must be set before the check runs, since the check is what acts on the result.
void decide_frame(bool won) {
    (won ? state().g_player1Win : state().g_player1Lose) = true;
    state().m_cueBallController->checkShotResult();
}

int ChallengeTopInfo::shots_allowed(int stage) {
    // The division drops the remainder, so a shot is lost at each tenth stage: stage 25 allows 10
    // - 2 = 8. From stage 70 on the lower bound holds it at 3.
    return std::clamp(most_shots - stage / stages_to_a_shot, fewest_shots, most_shots);
}

void ChallengeTopInfo::on_create() {
    introduce_player();
    set_text_ids(TextAry, {"100253", "100254", "100255", "100450", "", "100521"});
    text_challengeIndex->set_number(state().myChallengeIndex);
    m_nLeaveShootCount = shots_allowed(state().myChallengeIndex);
    text_totalShootCount->set_number(m_nLeaveShootCount);
    text_leaveShootCount->set_number(m_nLeaveShootCount);
    btn_iconSuperLine->on_click(this, &ChallengeTopInfo::OnSuperLineClick);

    ModeSignals& table = mode_signals();
    table.stage_started(this, &ChallengeTopInfo::SetChallengeNeedShootInCount);
    table.stage_ball_potted(this, &ChallengeTopInfo::HideInHoleTargetBall);
    table.stage_shot_used(this, &ChallengeTopInfo::ShootCountReduce);
    table.longer_line_offered(this, &ChallengeTopInfo::offer_longer_line);
}

void ChallengeTopInfo::on_frame() {
    // Polled each frame, so the mark follows the flag whichever code changes it.
    spr_superLineInUse.set_active(state().g_bUseSuperLine);
}

void ChallengeTopInfo::introduce_player() const {
    spr_head->set_sprite(head_sprite(state().myHeadIndex));
    text_name->set_text(text_of("100280") + state().myNickName.get());
    spr_myCue->set_sprite("animationCue/SameSizeCue/" + Item::equipped_of(AwardType::cue).id());
}

void ChallengeTopInfo::SetChallengeNeedShootInCount(int nCount) {
    // Setting a new target also clears the pots, so those of an earlier stage do not count towards
    // this one.
    m_nNeedShootInCount = nCount;
    m_nInHoleBallCount = 0;
}

bool ChallengeTopInfo::HideInHoleTargetBall(int) {
    ++m_nInHoleBallCount;
    return true;
}

bool ChallengeTopInfo::CheckStageIsWin() const {
    log::info("CheckStageIsWin: m_nInHoleBallCount is {}, m_nNeedShootInCount is {}", m_nInHoleBallCount,
              m_nNeedShootInCount);
    // The test is for equality, so a count above the target is not a win. Before a stage has
    // started both counts are 0 and it returns true.
    return m_nInHoleBallCount == m_nNeedShootInCount;
}

void ChallengeTopInfo::ShootCountReduce() {
    text_leaveShootCount->set_number(--m_nLeaveShootCount);
    play_heart(*ani_heartBreak, "HideBreakAni", heart_break_time);
    if (m_nLeaveShootCount > 0)
        return;
    // The flag stays true until a relive is taken, so an attempt gets one relive. When the shots
    // run out again the frame is lost.
    if (m_bCanRelive)
        UIManager::Instance()->GetUI("DialogCanRelive")->need<DialogCanRelive>().on_relive =
            guarded(this, &ChallengeTopInfo::GetRelive);
    else
        decide_frame(false);
}

void ChallengeTopInfo::GetRelive() {
    // ShootCountReduce below takes one of these three at once, leaving 2, and it also redraws the
    // label. As 2 is above 0, it returns before it could offer or lose anything.
    m_nLeaveShootCount = relive_shots;
    m_bCanRelive = false;
    play_heart(*ani_heartPlus, "HidePlusAni", heart_refill_time);
    ShootCountReduce();
}

void ChallengeTopInfo::play_heart(SceneObject& heart, const char* call_name, float duration) {
    ani_heartNormal.set_active(false);
    // Its clip plays from the start whenever it is shown anew.
    heart.set_active(false);
    heart.set_active(true);
    // A hide still pending from an earlier play would cut this one short. The two hearts use
    // different call names, so starting one leaves the other's pending hide alone.
    cancel_calls(call_name);
    call_later(call_name, duration, [this, &heart] {
        heart.set_active(false);
        ani_heartNormal.set_active(true);
    });
}

void ChallengeTopInfo::OnSuperLineClick() {
    // No offer is made while the longer line is already in use. The empty second action means that
    // closing the dialog just removes it.
    if (!state().g_bUseSuperLine)
        offer_longer_line(PlusAimLength, {});
}

void ChallengeTopInfo::offer_longer_line(Action confirm, Action cancel) {
    UIManager::Instance()
        ->GetUI("DialogSuperLine")
        ->need<DialogSuperLine>()
        .SetShowInfo(std::move(confirm), std::move(cancel));
}

void ChallengeTopInfo::PlusAimLength() {
    state().m_cueBallController->script_spawn->PlusAimLength();
}

} // namespace game
