/*
 * Registers the phases by name and runs the loading one. Entering it starts a routine that waits
 * for the tables and the region lookup in turn, then opens the loading window and moves on to the
 * lobby.
 */
#include "game/state/procedures.hpp"

#include "engine/core/device.hpp"
#include "framework/game_model.hpp"
#include "framework/net_request.hpp"
#include "framework/ui_component.hpp"
#include "game/state/json_manager.hpp"
#include "game/state/language_manager.hpp"

namespace Billiard {

using namespace FrameWork;
using namespace game;

namespace {

// Only the side effect of the initialiser matters: it registers the types before they are asked
// for by name.
[[maybe_unused]] const bool registered = NamedTypes<ProcedureMgrBase>::add<ProcedureMgr>("Billiard.ProcedureMgr") &&
                                         NamedTypes<StateBase>::add<ProcedureLoad>("Billiard.ProcedureLoad") &&
                                         NamedTypes<StateBase>::add<ProcedureLobby>("Billiard.ProcedureLobby");

} // namespace

// A reply without the field gives an empty code, which counts as outside "CN".
void from_json(const engine::Json& reply, UserOnlineData& data) {
    data.countryCode = reply.value("countryCode", "");
}

void ProcedureLoad::OnEnter() {
    StateBase::OnEnter();
    GameRoot::Component<MonoComponent>().StartMonoCoroutine(GameInit());
}

Routine ProcedureLoad::GameInit() {
    // The language table comes first, so that the window opened below finds its texts.
    co_await LanguageManager::InitLanguageJsonToDic();
    co_await JsonManager::Ins()->InitFacilityData();
    co_await JudgeIP();
    GameRoot::Component<UIComponent>().OpenUI(loading_window_path, UILevel::Base);
    DefineData::Ins()->Init();
    ChangeState<ProcedureLobby>();
}

Routine ProcedureLoad::JudgeIP() {
    GameModel& model = GameModel::Instance();
    // Set first, so that every early way out, and a reply without data, leaves it false.
    model.IsUserIPInCN = false;
    if (!engine::device().network_reachable || model.IPAddressURL.empty())
        co_return;
    auto request = NetRequest::Ins().RequestRemote<UserOnlineData>(model.IPAddressURL, {}, {});
    const NetData<UserOnlineData> reply = co_await request;
    model.IsUserIPInCN = reply.data && reply.data->countryCode == "CN";
}

} // namespace Billiard
