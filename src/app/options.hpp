#pragma once

#include "engine/core/log.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

/// A window's width to its height.
struct Proportion {
    int width;
    int height;
};
/// The shapes that the screens are laid out for: landscape, from a tablet's to a long phone's.
inline constexpr Proportion squarest_window{4, 3}, longest_window{13, 6};

/// How one run of the game is set up.
struct Options {
    std::filesystem::path data_dir;
    int width = 1280; ///< of the window, in pixels
    int height = 720;
    std::filesystem::path config;   ///< the deployment settings; empty for none
    std::filesystem::path packages; ///< the folder of the content packages; empty for the one beside the program
    bool developer = false;
    engine::log::Level log_level = engine::log::Level::Warning;
    std::string language; ///< the device's, such as "zh_CN"; empty takes it from LANG

    /// A driven run has no sound device, and a wall clock that moves only with its frames.
    bool driven = false;
    std::optional<std::uint64_t> seed; ///< none draws one
    std::string now;       ///< a driven run's local start time, "YYYY-MM-DD HH:MM:SS"; empty is the real one
    bool windowed = false; ///< a driven run's frames are also shown in a real window, as the player's are
};

/// Throws one clear line on a bad option; prints the help and exits when that is asked for.
Options parse_options(int argc, char** argv, bool driven);

} // namespace app
