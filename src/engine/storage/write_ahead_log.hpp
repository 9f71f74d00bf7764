#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// What is wrong with a store's write-ahead log that holds commits past a frame that cannot be read. The store would
/// silently end the log at that frame. A last frame that a kill cut short ends the log too, and is no damage.
std::optional<std::string> damage_in_log(const std::filesystem::path& log);

} // namespace engine
