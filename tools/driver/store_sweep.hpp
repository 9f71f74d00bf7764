#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

/// Flips bits of a closed store and starts the game's storage on it once for each: every start must read each value as
/// it was, or set the store aside, say so, and read the last good copy; and the good copy must stay good.
namespace driver {

/// How the starts went. Only the first two are sound.
struct SweepCounts {
    int unchanged = 0;               ///< nothing was seen, and every value read as before
    int set_aside = 0;               ///< damage was seen, and every value read as before
    int changed = 0;                 ///< a value read otherwise, or went missing, and nothing was said
    int changed_warned = 0;          ///< the same after a warning
    int good_copy_lost = 0;          ///< the values were right, but the last good copy no longer read so afterwards
    int refused = 0;                 ///< the start threw
    int crashed = 0;                 ///< the start ended the process
    std::vector<std::string> faults; ///< the first few: where, and what
};

/// `folder` holds a closed store (`preferences.db`, its good copy, the save files); it is not changed. Each start runs
/// in a process of its own, on a copy of it.
SweepCounts sweep_store(const std::filesystem::path& folder, std::span<const std::size_t> bytes,
                        std::span<const std::uint8_t> masks);

} // namespace driver
