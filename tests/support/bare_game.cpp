/*
 * Starts the framework without a game screen and checks at the end that no errors are left. The
 * services come first, then the package and the objects made from it, and the managers last.
 */
#include "support/bare_game.hpp"

#include "engine/core/clock.hpp"
#include "engine/package/content_package.hpp"
#include "engine/storage/save_files.hpp"
#include "framework/ui_component.hpp"
#include "game/state/game_manager.hpp"
#include "host/desktop_host.hpp"

#include <gmock/gmock.h>

namespace test {

using namespace engine;

BareGame::BareGame() {
    Services::current().add<WallClock>(*DateTime::parse("2025-06-10 12:00:00"));
    Services::current().add<SaveFiles>(data_folder.path());
    Services::current().add<Host, desktop::DesktopHost>();
    packages().create("DefaultPackage").initialise();
    instantiate("Entry/GameRoot");
    instantiate("Audio/SoundObject");
    frames(2);
    FrameWork::GameRoot::Component<Billiard::UIComponent>().DestroyAll(); // the loading window
    frames(1);
    game::state().Managerinit();
}

BareGame::~BareGame() {
    EXPECT_THAT(errors, testing::IsEmpty());
}

void BareGame::from_host(std::string method, std::string argument) {
    send_from_host(std::move(method), std::move(argument));
    // Runs a frame so that the message can take effect before the test looks at the result.
    frames(1);
}

} // namespace test
