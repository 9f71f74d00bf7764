#pragma once

#include "engine/core/log.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

/// How one run of the game is set up.
struct Options {
    std::filesystem::path data_dir;
    int width = 1280; ///< of the window, in pixels
    int height = 720;
    std::filesystem::path config; ///< the deployment settings; empty for none
    bool developer = false;
    engine::log::Level log_level = engine::log::Level::Warning;
    std::string language; ///< the device's, such as "zh_CN"; empty takes it from LANG

    /// A driven run has no sound device, and a wall clock that moves only with its frames.
    bool driven = false;
    std::optional<std::uint64_t> seed; ///< none draws one
    std::string now; ///< a driven run's local start time, "YYYY-MM-DD HH:MM:SS"; empty is the real one
};

} // namespace app
