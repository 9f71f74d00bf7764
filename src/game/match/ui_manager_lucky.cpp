// The lucky target: the day's layout, and the calls that open its dialog and its reward.
#include "game/lobby/get_reward.hpp"
#include "game/match/ui_manager.hpp"
#include "game/modes/lucky_target.hpp"
#include "game/modes/typed_number.hpp"
#include "game/state/game_manager.hpp"

namespace game {

// Reads the first six comma-separated fields as numbers and gives nothing at all if one is missing
// or is no number. "1,2,3,4,5" fails at i = 5, while a seventh field would be ignored.
std::optional<std::array<float, 6>> parse_lucky_layout(std::string_view line) {
    const std::vector<std::string> fields = engine::split(line, ',');
    std::array<float, 6> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The size test comes before the index, so a short line ends as a missing number and not
        // as a read past the end.
        const auto number = i < fields.size() ? typed_number<float>(fields[i]) : std::nullopt;
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

void UIManager::listen_to_lucky_target() {
    mode_signals().lucky_layout_wanted(this, &UIManager::OnLoadLuckyPosition);
    mode_signals().lucky_prompt(this, [this](LuckyTargetPromptType type, std::array<bool, 3> paid) {
        ShowLuckyTargetPrompt(type, paid[0], paid[1], paid[2]);
    });
}

void UIManager::report_no_layouts() {
    showPrompt("没有任何存储数据", true);
    log::info("No saving date");
}

void UIManager::OnLoadLuckyPosition() {
    GameManager& game = state();
    const std::vector<std::string>& lines = game.list_strLoadLuckyTargetByRead;
    if (lines.empty())
        return report_no_layouts();
    // The index can run past the last line, because a paid diamond tier adds one to it without
    // looking at the list. With three layouts, index 3 starts again at 0.
    if (game.getLuckyTargetIndex < 0 || game.getLuckyTargetIndex >= std::ssize(lines))
        game.getLuckyTargetIndex = 0;
    const int index = game.getLuckyTargetIndex;
    const auto numbers = parse_lucky_layout(lines[static_cast<std::size_t>(index)]);
    // The places are written after the whole line has parsed, so a malformed layout leaves all
    // three as they were.
    if (!numbers)
        return log::error("lucky-target layout {} is malformed", index);
    // The numbers are x and z pairs for the cue, the ball and the centre, in that order. From
    // "1,2,3,4,5,6" the ball gets x = 3 and z = 4. Each y keeps its value.
    auto next = numbers->begin();
    for (Vec3* place :
         {&game.list_luckyShootTargetCue, &game.list_luckyShootTargetBall, &game.list_luckyShootTargetCenter}) {
        place->x = *next++;
        place->z = *next++;
    }
}

void UIManager::ShowLuckyTargetPrompt(LuckyTargetPromptType nType, bool bShowReard0, bool bShowReard1,
                                      bool bShowReard2) {
    // Activation has to come first: for a success setShowInfo hides this object again, and the
    // reverse order would leave the dialog up with the reward.
    obj_promptLuckyTarget.set_active(true);
    obj_promptLuckyTarget->need<DialogLuckyTraget>().setShowInfo(nType, bShowReard0, bShowReard1, bShowReard2, false);
}

void UIManager::ShowLuckyTargetInfo() {
    obj_promptLuckyTarget.set_active(true);
    // The last flag marks the view as information, which makes the close button lead back to the
    // table and not to the hall.
    obj_promptLuckyTarget->need<DialogLuckyTraget>().setShowInfo(LuckyTargetPromptType::Welcome, false, false, false,
                                                                 true);
}

void UIManager::ShowLuckyTargetReward(int nGold, int nTicket, int nDiamond, Action OnGetRewardClick) {
    GetReward& reward = GetReward::open(object());
    // The order differs from this method's own parameters: diamonds go in as a type and a count,
    // ahead of the tickets.
    reward.setRewardInfo(nGold, static_cast<int>(AwardType::diamond), nDiamond, nTicket, "", 0);
    reward.SetActionClose(std::move(OnGetRewardClick));
}

void UIManager::CheckLuckyTargetCanShoot() {
    // This hides the controller when no shots are left, and does nothing otherwise. It does not
    // show the controller again.
    if (state().g_nTodayLuckyShootCount <= 0)
        controllerShow(false);
}

} // namespace game
