#pragma once

#include "app/options.hpp"
#include "app/storage_notice.hpp"
#include "engine/core/services.hpp"

namespace desktop {
class DesktopHost;
}

namespace engine {
class LateMixer;
}

namespace app {

/// One run of the game, without a window: its services, its host and its first scene, which loads in the first frame.
/// What keeps it from starting is thrown as one line that says what is wrong, where, and how to mend it.
class Game {
public:
    explicit Game(const Options& options);
    /// Quits cleanly: the game is paused and everything is stored.
    ~Game();

    /// Runs one frame, and commits what it stored.
    void frame();
    /// The first picture is on the screen: what the game needs later loads now.
    void on_screen();
    /// Whether the game may close now that it is asked to. While its progress cannot be stored it may not until the
    /// player has been told what would be lost: it takes back the request and asks on the host's quit sheet.
    bool may_close();
    /// Tells the game that it leaves the screen or is back, and commits what it stored.
    void set_paused(bool paused);

private:
    void add_storage(const Options& options);
    void add_device(const Options& options);

    engine::Services services_;
    desktop::DesktopHost* desktop_ = nullptr;
    engine::LateMixer* sound_ = nullptr; ///< none in a driven run
    StorageNotice storage_notice_;
    bool driven_;
};

} // namespace app
