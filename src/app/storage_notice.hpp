#pragma once

#include <optional>

namespace app {

/// Tells the player, on top of any screen, that their progress cannot be stored: at once, and again at most once a
/// minute while that lasts.
class StorageNotice {
public:
    /// After each commit.
    void update();

private:
    std::optional<double> shown_at_; ///< seconds of frames
};

} // namespace app
