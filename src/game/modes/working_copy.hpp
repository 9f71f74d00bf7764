#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The stage editor's output: a challenge file in the streaming-assets folder, which the game itself never plays.
namespace game::working_copy {

std::filesystem::path path();
/// Its whole text. Empty, and an error in the log, when there is no such file.
std::string LoadFromFile();
/// Replaces it with `stages`, or throws and leaves it as it was. A file that holds anything but `previous` is the work
/// of another run, and is kept under a numbered name.
void write(const std::vector<std::string>& stages, const std::vector<std::string>& previous);

} // namespace game::working_copy
