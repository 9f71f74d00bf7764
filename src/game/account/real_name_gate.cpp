// Who may pass the lobby in the channels that have a real-name rule.
#include "engine/core/device.hpp"
#include "framework/game_model.hpp"
#include "framework/game_root.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/identity_checks.hpp"
#include "game/state/language_manager.hpp"

namespace game {

using Billiard::GameModel;
using StringSwitch::IdAgeCheckResult;
namespace RealNameState = Billiard::RealNameState;

namespace {

// The wait before each look at the network, for a player who was let in offline.
constexpr double retry_seconds = 10;

} // namespace

// Sends an adult on to the gift, judges a minor again by the stored birth date, and takes a player
// in another state to OpenRealNamePanel().
void HallUIManager::greet() {
    GameModel& model = GameModel::Instance();
    // A channel without the panel counts its player as an adult, so the next test sends them on
    // and the later branches are not reached.
    if (!state().IsOPenRealNamePanel())
        model.UserRealNameState = RealNameState::Adult;
    if (model.UserRealNameState == RealNameState::Adult)
        return GetNewPlayerPackageCue();
    if (model.UserRealNameState != RealNameState::Minor)
        return OpenRealNamePanel();
    switch (review_minor()) {
    case IdAgeCheckResult::Adult: return checkNeedShowSign();
    // review_minor() has already shown the prompt, and nothing further opens.
    case IdAgeCheckResult::Minor: return;
    default: return OpenRealNamePanel();
    }
}

int HallUIManager::GetIDIsAudlt() {
    return static_cast<int>(StringSwitch::judge_stored_birth_date());
}

// Judges the stored birth date afresh, so a minor who has come of age since is raised to Adult
// here. A result that is neither Adult nor Minor clears IsUserRealNameSuccess; otherwise
// IsShowRealName() would go on taking the player for verified and keep the panel shut.
IdAgeCheckResult HallUIManager::review_minor() {
    const auto age = static_cast<IdAgeCheckResult>(GetIDIsAudlt());
    if (age == IdAgeCheckResult::Adult)
        GameModel::Instance().UserRealNameState = RealNameState::Adult;
    else if (age == IdAgeCheckResult::Minor)
        showPrompt(text_of("100498"), true, 55, true);
    else
        GameModel::Instance().IsUserRealNameSuccess = false;
    return age;
}

// True asks the caller to show the panel. This is more than a test: several ways past the panel
// also call GetNewPlayerPackageCue() or checkNeedShowSign(), so an extra call would repeat those.
bool HallUIManager::IsShowRealName() {
    GameModel& model = GameModel::Instance();
    const auto let_in = [this](const char* reason) {
        log::info("{}", reason);
        GetNewPlayerPackageCue();
        return false;
    };
    if (!state().IsOPenRealNamePanel())
        return let_in("该渠道  不弹实名");
    // Tested before country and network, so a verified player who is offline starts no retry
    // routine.
    if (model.IsUserRealNameSuccess.stored != 0) {
        log::info("玩家已经实名  不弹实名");
        checkNeedShowSign();
        return false;
    }
    if (!model.IsUserIPInCN)
        return let_in("IP不在国内 不弹实名");
    if (!engine::device().network_reachable) {
        // The player gets in for now; the routine brings the panel once the network is back.
        FrameWork::GameRoot::Component<FrameWork::MonoComponent>().StartMonoCoroutine(JudgeOpenRealNamePanel());
        return let_in("玩家没有联网 不弹实名");
    }
    if (model.UserRealNameState != RealNameState::Minor)
        return model.UserRealNameState != RealNameState::Adult;
    // A minor gets the prompt and then the panel as well, unlike in greet(), where the prompt ends
    // it.
    if (review_minor() != IdAgeCheckResult::Adult)
        return true;
    model.IsUserRealNameSuccess = true;
    GetNewPlayerPackageCue();
    return false;
}

void HallUIManager::OpenRealNamePanel() {
    if (IsShowRealName())
        GetUI("DialogRealName");
}

Routine HallUIManager::JudgeOpenRealNamePanel() {
    do
        co_await seconds(retry_seconds);
    while (!engine::device().network_reachable);
    // The player may have left the lobby meanwhile. Instance() is asked again because the lobby
    // found now need not be the one that started the routine.
    co_await until([] { return static_cast<bool>(Instance()); });
    // Each lobby that was opened offline has left one of these routines.
    if (!Instance()->object().find("DialogRealName"))
        Instance()->GetUI("DialogRealName");
}

void HallUIManager::OnGameStart() {
    AudioManager::Instance()->playBgmSwitch(BgmGame);
    if (GameModel::Instance().IsUserRealNameSuccess.stored != 0) {
        // A missing value counts as Minor, so the birth date is judged and adulthood is not
        // assumed.
        const bool minor = StoredInt("qv_rh5w_is_audlt", RealNameState::Minor) == RealNameState::Minor;
        const IdAgeCheckResult age = minor ? review_minor() : IdAgeCheckResult::Adult;
        if (age == IdAgeCheckResult::Adult)
            return checkNeedShowSign();
        if (age == IdAgeCheckResult::Minor)
            return;
    }
    // Reached when no name is verified, or when review_minor() could settle no age.
    LoadPrefebs("UI/DialogRealName", object());
}

} // namespace game
