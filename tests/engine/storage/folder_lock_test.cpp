#include "engine/storage/files.hpp"
#include "engine/storage/folder_lock.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Takes the folder's lock in a game that is killed at once. A process of its own keeps the lock for `release` more, as
/// the system does while it takes back a large game's memory; it is given.
pid_t kill_a_game(const std::filesystem::path& folder, std::chrono::milliseconds release) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
        const FolderLock lock(folder);
        if (const pid_t keeper = fork(); keeper == 0) {
            std::this_thread::sleep_for(release);
            _exit(0);
        } else {
            static_cast<void>(write(ready[1], &keeper, sizeof keeper));
        }
        pause();
    }
    pid_t keeper = 0;
    EXPECT_EQ(read(ready[0], &keeper, sizeof keeper), sizeof keeper);
    close(ready[0]);
    close(ready[1]);
    kill(game, SIGKILL);
    EXPECT_EQ(waitpid(game, nullptr, 0), game);
    return keeper;
}

TEST(FolderLock, AStartRightAfterAKillWaitsForTheDeadGamesLock) {
    const TemporaryFolder folder;
    kill_a_game(folder.path(), 100ms);
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

TEST(FolderLock, ALockThatIsNeverReleasedIsRefusedAfterTheWait) {
    const TemporaryFolder folder;
    const pid_t keeper = kill_a_game(folder.path(), 1min);
    EXPECT_THAT([&] { FolderLock{folder.path()}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    kill(keeper, SIGKILL);
}

} // namespace
