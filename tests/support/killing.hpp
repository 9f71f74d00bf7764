#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace test {

/// Plays a file of commands in the real program on that data folder, and kills it (SIGKILL) so long after it has
/// answered so many of them. Gives false when the program ended before.
bool play_and_kill(const std::filesystem::path& script, const std::filesystem::path& data, const std::string& now,
                   int answers, std::chrono::microseconds later);

/// How many kills a test of killing makes of each kind: its own figure, or BAIZE_KILLS from the environment.
int kills_of_each_kind(int usual);

} // namespace test
