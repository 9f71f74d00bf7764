// The game-entry module: the boot loads it from the content package and calls LoadGameRoot.
#include "engine/package/module.hpp"
#include "framework/ui_component.hpp"
#include "game/account/privacy.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/state/procedures.hpp"

namespace FrameWork::GameEntry {

using namespace game;

namespace {

Routine enter_lobby() {
    const ProcedureComponent& procedures = GameRoot::Component<ProcedureComponent>();
    // The procedure is first looked at a frame after the start, then until the lobby's is the
    // current one.
    co_await next_frame();
    co_await until([&] { return dynamic_cast<Billiard::ProcedureLobby*>(&procedures.CurrentProcedure()) != nullptr; });
    state().Managerinit();
    JsonManager::Ins()->prepare_save_files();
    enter_first_lobby();
    // The loading window goes last, so it covers the preparation of the save files and the entry
    // into the lobby.
    GameRoot::Component<Billiard::UIComponent>().DestroyUI(Billiard::loading_window_path);
}

// The screen flags are set before the root object is made, so that what starts with it can read
// them. A tablet sets only the first, a long screen only the second.
void LoadGameRoot() {
    state().g_bIsPad = world().screen_shape() == engine::ScreenShape::Tablet;
    state().g_bIsLongScreen = world().screen_shape() == engine::ScreenShape::Long;
    instantiate("Entry/GameRoot");
    GameRoot::Component<MonoComponent>().StartMonoCoroutine(enter_lobby());
}

} // namespace

extern "C" void baize_describe_module(engine::Module& module) {
    module.add_method("FrameWork.GameEntry", "LoadGameRoot", LoadGameRoot);
}

} // namespace FrameWork::GameEntry
