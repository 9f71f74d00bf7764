/*
 * Damages a store one byte and one mask at a time and counts how the storage's start copes with
 * each. The given folder is only read: every trial works on a fresh copy in a temporary folder.
 * The start runs in a forked child, whose exit status carries an Outcome back to be counted.
 * Values are judged against those that an undamaged copy gives.
 */
#include "driver/store_sweep.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_files.hpp"
#include "game/state/stored_numbers.hpp"

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace driver {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Limits the descriptions only; the counts go on past it.
constexpr std::size_t faults_kept = 20;

/// How one start went, as its process's exit status.
enum class Outcome { Unchanged, SetAside, Changed, ChangedWarned, GoodCopyLost, Refused };

struct Read {
    StoredValues values;
    bool warned = false;
};

/// Opens the storage as a start of the game does, and closes it again.
Read start_on(const fs::path& folder) {
    Read read;
    // Must be in place before the storage is opened, or a warning given during opening would be
    // missed. Only lines at Warning or above that contain "damaged" count.
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view line) {
        read.warned = read.warned || (level >= engine::log::Level::Warning && line.find("damaged") != line.npos);
    });
    // Being local, the services end with this function, and the caller keeps only the copied
    // values.
    Services run;
    run.add<Preferences>(folder, game::stored_numbers::readable);
    run.add<SaveFiles>(folder);
    for (const std::string& key : preferences().keys_starting_with(""))
        read.values.emplace(key, *preferences().find(key));
    return read;
}

void copy_folder(const fs::path& from, const fs::path& to) {
    // Clears what an earlier start left behind, which a plain copy over the folder would leave
    // there.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// Changed values are reported first, whatever the state of the good copy. Only when the values are
// right is the good copy tested, by a second start.
Outcome start_flipped(const fs::path& folder, const StoredValues& clean) {
    const Read read = start_on(folder);
    if (read.values != clean)
        return read.warned ? Outcome::ChangedWarned : Outcome::Changed;
    const TemporaryFolder later;
    // The good copy is opened alone under the store's own name, so nothing else can supply its
    // values. If it does not exist, copy_file throws and the start counts as refused.
    fs::copy_file(folder / "preferences.db.good", later.path() / "preferences.db");
    if (start_on(later.path()).values != clean)
        return Outcome::GoodCopyLost;
    return read.warned ? Outcome::SetAside : Outcome::Unchanged;
}

/// In a process of its own, so that a crash is counted and not shared.
int run_apart(const fs::path& folder, const StoredValues& clean) {
    const pid_t child = fork();
    if (child == 0) {
        engine::log::set_threshold(engine::log::Level::Error);
        // This is what remains when start_flipped throws a standard exception.
        Outcome outcome = Outcome::Refused;
        try {
            outcome = start_flipped(folder, clean);
        } catch (const std::exception&) {
        }
        // _exit skips the exit handlers and the flushing of buffers, which the child holds as
        // copies of its parent's.
        _exit(static_cast<int>(outcome));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which matches no Outcome and so is counted as a crash.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void count(SweepCounts& counts, int outcome, std::string where) {
    const char* fault = nullptr;
    // The two harmless outcomes return at once; the others leave the switch with a fault to
    // describe.
    switch (outcome) {
    case static_cast<int>(Outcome::Unchanged): ++counts.unchanged; return;
    case static_cast<int>(Outcome::SetAside): ++counts.set_aside; return;
    case static_cast<int>(Outcome::Changed): ++counts.changed, fault = "a value changed, unsaid"; break;
    case static_cast<int>(Outcome::ChangedWarned):
        ++counts.changed_warned, fault = "a value changed after a warning";
        break;
    case static_cast<int>(Outcome::GoodCopyLost): ++counts.good_copy_lost, fault = "the good copy changed"; break;
    case static_cast<int>(Outcome::Refused): ++counts.refused, fault = "the start was refused"; break;
    default: ++counts.crashed, fault = "the start crashed";
    }
    if (counts.faults.size() < faults_kept)
        counts.faults.push_back(std::move(where) + ": " + fault);
}

} // namespace

SweepCounts sweep_store(const fs::path& folder, std::span<const std::size_t> bytes,
                        std::span<const std::uint8_t> masks) {
    const TemporaryFolder work;
    const fs::path copy = work.path() / "data";
    copy_folder(folder, copy);
    // Read from the copy, because opening the storage may write to its folder.
    const StoredValues clean = start_on(copy).values;
    const std::string store = read_file(folder / "preferences.db").value();
    SweepCounts counts;
    for (const std::size_t at : bytes)
        for (const std::uint8_t mask : masks) {
            // Offsets past the end are passed over and not counted.
            if (at >= store.size())
                continue;
            // The last start may have changed the files, so each trial copies them anew.
            copy_folder(folder, copy);
            std::string flipped = store;
            // XOR turns over the bits set in the mask: 0x41 with mask 0x04 becomes 0x45. A mask of
            // 0 would leave the byte as it was.
            flipped[at] = static_cast<char>(flipped[at] ^ mask);
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the child opens it.
            std::ofstream(copy / "preferences.db", std::ios::binary | std::ios::trunc) << flipped;
            count(counts, run_apart(copy, clean), fmt::format("byte {} mask {:#04x}", at, mask));
        }
    return counts;
}

} // namespace driver
