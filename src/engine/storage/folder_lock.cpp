#include "engine/storage/folder_lock.hpp"

#include "engine/core/strings.hpp"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t owner_only = 0600;
/// A game that was killed holds its lock until the system has taken back its memory, some tens of milliseconds.
constexpr auto release_wait = std::chrono::seconds(2);
constexpr auto release_poll = std::chrono::milliseconds(5);
constexpr unsigned long exiting_flag = 0x4; ///< in the flags of /proc/PID/stat
constexpr unsigned long kill_bit = 1UL << (SIGKILL - 1);

std::runtime_error unusable(const fs::path& folder, std::string_view why) {
    return std::runtime_error(
        fmt::format("the data folder {} cannot be used ({}): name another with --data-dir", folder.string(), why));
}

/// Only the folder itself is made private: parents that it had to make are ordinary folders.
void make_folder(const fs::path& folder) {
    std::error_code fault;
    if (fs::create_directories(folder, fault))
        fs::permissions(folder, fs::perms::owner_all, fault);
    if (fault)
        throw unusable(folder, fault.message());
    // Its owner's rights count even for the administrator, who may write anywhere.
    if ((fs::status(folder).permissions() & fs::perms::owner_write) == fs::perms::none ||
        access(folder.c_str(), W_OK | X_OK) != 0)
        throw unusable(folder, "it is read-only");
}

/// The process id that the game holding the lock wrote into it.
std::optional<pid_t> holder(int descriptor) {
    char digits[24];
    const ssize_t size = pread(descriptor, digits, sizeof digits, 0);
    return size > 0 ? parse_number<pid_t>(std::string_view(digits, static_cast<std::size_t>(size))) : std::nullopt;
}

/// The kernel's flags of a living process: the ninth field of /proc/PID/stat, which follows its name in brackets.
unsigned long kernel_flags(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    std::string line, skipped;
    std::getline(file, line);
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    for (int field = 3; field < 9; ++field)
        fields >> skipped;
    unsigned long flags = 0;
    fields >> flags;
    return flags;
}

bool kill_pending(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string name, mask; status >> name >> mask;) {
        unsigned long signals = 0;
        std::from_chars(mask.data(), mask.data() + mask.size(), signals, 16);
        if ((name == "SigPnd:" || name == "ShdPnd:") && (signals & kill_bit) != 0)
            return true;
    }
    return false;
}

/// Gone, ending, or about to end for a kill that it has not yet taken.
bool leaving(pid_t process) {
    if (kill(process, 0) != 0)
        return errno == ESRCH;
    return (kernel_flags(process) & exiting_flag) != 0 || kill_pending(process);
}

/// Waits briefly while the lock is held by no living game.
bool take(int descriptor) {
    const auto deadline = std::chrono::steady_clock::now() + release_wait;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const auto game = holder(descriptor);
        if ((game && !leaving(*game)) || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(release_poll);
    }
    return true;
}

} // namespace

FolderLock::FolderLock(const fs::path& folder) {
    make_folder(folder);
    descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, owner_only);
    if (descriptor_ < 0)
        throw unusable(folder, std::strerror(errno));
    if (!take(descriptor_)) {
        close(descriptor_);
        throw std::runtime_error(
            fmt::format("the game is already running on the data folder {}: close it, or name another with --data-dir",
                        folder.string()));
    }
    // For a start right after a kill. Without it, as on a full disk, another start waits the whole while to be refused.
    const std::string own = std::to_string(getpid());
    if (ftruncate(descriptor_, 0) == 0)
        static_cast<void>(pwrite(descriptor_, own.data(), own.size(), 0));
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace engine
