/*
 * Runs the game as a child process on a script, reads its output through a pipe, and sends it
 * SIGKILL after a given amount of output and a delay.
 */
#include "support/killing.hpp"

#include "engine/package/resources.hpp"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace test {

bool play_and_kill(const std::filesystem::path& script, const std::filesystem::path& data, const std::string& now,
                   int answers, std::chrono::microseconds later) {
    // The shell prints its own process number and then becomes the game through `exec`, which
    // keeps that number. So the number read below is the game's, and not that of a shell in
    // between.
    const std::string command =
        fmt::format("echo $$; LANG=en_US.UTF-8 SDL_AUDIODRIVER=dummy exec '{}/baize-drive' --seed 1 --data-dir '{}' "
                    "--now '{}' <'{}' 2>/dev/null",
                    engine::program_folder().string(), data.string(), now, script.string());
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        throw std::runtime_error("the game could not be started");
    pid_t player = 0;
    if (std::fscanf(output, "%d", &player) != 1) {
        pclose(output);
        throw std::runtime_error("the game gave no process number");
    }
    int letter = 0;
    for (; answers > 0 && (letter = std::fgetc(output)) != EOF;)
        answers -= letter == '\n';
    std::this_thread::sleep_for(later);
    // The kill has to come before `pclose`, which waits for the child to end. Until then the child
    // has not been reaped, so its number cannot have passed to another process.
    const bool alive = letter != EOF && kill(player, SIGKILL) == 0;
    pclose(output);
    return alive;
}

// An empty variable counts as unset: with a usual figure of 20, BAIZE_KILLS=300 gives 300 and
// BAIZE_KILLS= gives 20.
int kills_of_each_kind(int usual) {
    const char* asked = std::getenv("BAIZE_KILLS");
    return asked && *asked ? std::atoi(asked) : usual;
}

} // namespace test
