#pragma once

#include "app/options.hpp"
#include "engine/core/services.hpp"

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
    /// Tells the game that it leaves the screen or is back, and commits what it stored.
    void set_paused(bool paused);

private:
    void add_storage(const Options& options);
    void add_device(const Options& options);

    engine::Services services_;
    bool driven_;
};

} // namespace app
