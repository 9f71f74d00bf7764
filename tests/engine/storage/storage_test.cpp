/*
 * Runs the game's storage in a temporary folder, kills it or damages its files, and checks what
 * the next start finds. A test frame is one number written into two integer values, a long text
 * and room.json, so a reader can tell whether all of them come from the same moment. Writing that
 * a kill must interrupt happens in a child process, and the parent waits for that process to end
 * before it opens the folder again. Between two runs the tests edit the files directly, and
 * `logged` then shows what the store reported about it.
 */
#include "engine/storage/files.hpp"
#include "engine/storage/save_files.hpp"
#include "support/full_disk.hpp"
#include "support/logged.hpp"

#include <gmock/gmock.h>
#include <random>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// The storage of one run of the game.
struct Store {
    // Preferences come first: a start finishes pending save files from entries that are kept in
    // the preferences.
    explicit Store(const fs::path& folder) {
        services.add<Preferences>(folder);
        services.add<SaveFiles>(folder);
    }
    Services services;
};

/// Runs `work` in a process of its own, which ends without tidying up.
template <class Work>
pid_t in_child(Work work) {
    // fork gives 0 in the child, which must never return into the test that called it. _exit skips
    // exit handlers and static destructors, which belong to the parent. Work that comes to its end
    // leaves with status 1, so was_killed can tell it from a kill.
    const pid_t child = fork();
    if (child == 0) {
        log::contain(work);
        _exit(1);
    }
    return child;
}

// Blocks until the child has ended and reaps it, so it can be asked once for each child.
bool was_killed(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// What is done to a store's log.
using Damage = std::function<void(std::string& bytes)>;

/// A place in the log's bytes; where negative, from their end.
std::string::iterator place_in(std::string& bytes, std::ptrdiff_t at) {
    // In ten bytes, -3 gives index 7, while 0 is the first byte.
    return at < 0 ? bytes.end() + at : bytes.begin() + at;
}

// Changes one bit and leaves the length as it was, so whatever follows keeps its offset.
Damage flip_at(std::ptrdiff_t at) {
    return [=](std::string& bytes) {
        char& flipped = *place_in(bytes, at);
        flipped = static_cast<char>(flipped ^ 0x10);
    };
}

// The two ranges must not overlap, as std::swap_ranges requires; neighbours such as -2 * n and -n
// with length n just touch.
Damage swap(std::ptrdiff_t first, std::ptrdiff_t second, std::ptrdiff_t length) {
    return [=](std::string& bytes) {
        std::swap_ranges(place_in(bytes, first), place_in(bytes, first) + length, place_in(bytes, second));
    };
}

// Whatever follows the cut moves forward by `length`, so later log frames no longer lie where
// their offsets say. With at = -1000 and length = 1000 it shortens the end instead.
Damage cut(std::ptrdiff_t at, std::ptrdiff_t length) {
    return [=](std::string& bytes) { bytes.erase(place_in(bytes, at), place_in(bytes, at) + length); };
}

/// Writes bytes from earlier in the log over its end, as a kill leaves a frame half written where an older one stood.
Damage copy_over_end(std::ptrdiff_t from, std::ptrdiff_t length) {
    return [=](std::string& bytes) { std::copy_n(bytes.begin() + from, length, bytes.end() - length); };
}

class Storage : public testing::Test {
protected:
    /// Large enough to take several pages and several writes.
    static std::string text_of_frame(int frame) { return std::string(9000, static_cast<char>('a' + frame % 26)); }

    // Needs a live Store. The values go in before and after room.json, and one of them is negated,
    // so a store that was cut between the writes shows numbers that disagree.
    static void write_frame(int frame) {
        preferences().set("a price", -frame);
        preferences().set("the text", text_of_frame(frame));
        save_files().write("room.json", std::to_string(frame));
        preferences().set("the goods", frame);
        // This commit covers the preferences too: a process killed right after it leaves a frame
        // that can be read back.
        save_files().commit();
    }

    /// Opens the store as a start of the game does, and gives the frame that all of it is from.
    int stored_frame() const {
        // Opening may already repair the store or finish save files, so the checks see the state
        // after that. An empty folder gives frame 0, with an empty text and no room.json. The text
        // repeats every 26 frames (1 and 27 both give 'b'), so it is the numbers that tell such
        // frames apart.
        const Store store(folder);
        const int frame = preferences().get_int("the goods");
        EXPECT_EQ(preferences().get_int("a price"), -frame);
        EXPECT_TRUE(preferences().get_string("the text") == (frame > 0 ? text_of_frame(frame) : ""));
        EXPECT_EQ(read_file(folder / "room.json").value_or("0"), std::to_string(frame));
        return frame;
    }

    // An orderly run: the store is closed on return, and a good copy of the frame exists from then
    // on. The tests that wreck the database afterwards rely on that copy.
    void store_frame(int frame) const {
        const Store store(folder);
        write_frame(frame);
    }

    /// Counts its frames into a pipe, each once it is committed.
    void write_frames_for_ever(int progress) const {
        const Store store(folder);
        // Goes on from the stored number, so the count runs through all rounds of kills.
        for (int frame = preferences().get_int("the goods") + 1;; ++frame) {
            write_frame(frame);
            // The number is sent after the commit, so a kill between the two leaves the store one
            // frame ahead of what the parent has heard.
            if (write(progress, &frame, sizeof frame) < 0)
                return;
        }
    }

    /// How the store lays out its log.
    static constexpr std::ptrdiff_t page_bytes = 4096, log_header = 32, frame_header = 24, frame_checksum = 16,
                                    log_frame = frame_header + page_bytes;

    // SQLite puts its write-ahead log beside the database under this name. By the sizes above, one
    // log frame takes 24 + 4096 = 4120 bytes, and the second one starts at 32 + 4120 = 4152.
    fs::path log_file() const { return database.string() + "-wal"; }

    /// Stores frame 1, then frames 2 to 4 in a game that is killed, and gives the log that it leaves.
    std::string log_of_three_frames() const {
        // Starting from an empty folder lets each case find its set-aside log under the number 1
        // again.
        fs::remove_all(folder);
        fs::create_directory(folder);
        store_frame(1);
        // The kill is what preserves the log: when its last connection closes in order, SQLite
        // moves the log into the database and deletes it.
        EXPECT_TRUE(was_killed(in_child([&] {
            const Store store(folder);
            for (int frame = 2; frame <= 4; ++frame)
                write_frame(frame);
            raise(SIGKILL);
        })));
        return read_file(log_file()).value_or("");
    }

    TemporaryFolder own_folder;
    // Members are initialised in the order of their declaration, so own_folder must stand before
    // folder, and folder before database.
    const fs::path folder = own_folder.path();
    const fs::path database = folder / "preferences.db";
    test::Logged logged;
};

TEST_F(Storage, KeepsValuesOfBothKindsAndForgetsRemovedOnes) {
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 29 characters, the zero and three bytes for the last character make 33.
    const std::string awkward("12'); DROP TABLE preferences;\0台", 33);
    {
        Preferences first(folder);
        first.set("cleared", 1);
        first.commit();
        // The commit before this puts the row on disk, so clear has to remove a stored value and
        // not just a waiting one.
        first.clear();
        first.set("number", INT_MIN);
        first.set("digits", "007");
        first.set(awkward, awkward);
        first.set("removed", 1);
        first.commit();
        // No commit follows; the end of the block closes the store, and the removal must be stored
        // by then.
        first.remove("removed");
    }
    const Preferences second(folder);
    EXPECT_THAT(second.keys_starting_with(""), testing::UnorderedElementsAre("number", "digits", awkward));
    EXPECT_EQ(second.get_int("number"), INT_MIN);
    EXPECT_EQ(second.get_string("digits"), "007");
    // The value was set as text, so asking for a number gives the fallback 5 and not 7.
    EXPECT_EQ(second.get_int("digits", 5), 5);
    EXPECT_EQ(second.get_string(awkward), awkward);
}

// Each round lets a child store frames, kills it after a delay of 0 to 5999 microseconds and opens
// what is left. The fixed seed repeats the delays, though not the exact moments at which the kills
// strike.
TEST_F(Storage, AKillAtAnyMomentLeavesWholeFramesAndLosesNoneThatWasCommitted) {
    constexpr int kills = 200, longest_life = 6000; // microseconds
    std::mt19937 dice(1);
    int committed = 0;
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = in_child([&] { write_frames_for_ever(progress[1]); });
        // The child then holds the last writing end, so its death ends the pipe; with this end
        // still open, the reading loop below would wait for ever.
        close(progress[1]);
        const auto hear_of_commit = [&] { return read(progress[0], &committed, sizeof committed) > 0; };
        // One kill in four may also strike while the store is being opened.
        if (round % 4 != 0)
            hear_of_commit();
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % longest_life));
        kill(writer, SIGKILL);
        EXPECT_TRUE(was_killed(writer));
        // Takes the numbers sent before the kill. At the end of the pipe read gives 0 and leaves
        // `committed` at the last one heard.
        while (hear_of_commit()) {
        }
        close(progress[0]);
        const int frame = stored_frame();
        // If 41 was the last number heard, 41 or 42 may stand: the child may have died after
        // committing 42 and before sending it.
        EXPECT_THAT(frame, testing::AnyOf(committed, committed + 1));
        committed = frame;
    }
    EXPECT_THAT(logged.lines, testing::IsEmpty());
}

TEST_F(Storage, ASaveFileIsReadableAtOnceAndIsFinishedAtTheStartAfterAKill) {
    store_frame(1);
    EXPECT_TRUE(was_killed(in_child([&] {
        const Store store(folder);
        save_files().write("room.json", "pending");
        // Committing the preferences alone stores the pending text without putting the file in
        // place. The conditions decide whether the child kills itself, because a failed
        // expectation in the child would not reach the parent's test.
        if (save_files().read("room.json") == "pending" && preferences().commit())
            raise(SIGKILL);
    })));
    // Read before any store is opened, since the start on the next line is what finishes the file.
    EXPECT_EQ(read_file(folder / "room.json"), "1");
    const Store store(folder);
    EXPECT_EQ(read_file(folder / "room.json"), "pending");
}

TEST_F(Storage, ASaveFileThatTheStoreNamesStaysInsideTheFolder) {
    // The store lies one level down, so a file written through \"../\" would land in the test's
    // own folder, where it can be looked for.
    const fs::path data = folder / "data";
    fs::create_directories(data);
    for (const std::string name : {"../escaped.json", ".."}) {
        SCOPED_TRACE(name);
        {
            // The entries are set as plain preferences, past SaveFiles::write, as if the stored
            // data itself held such names.
            const Store store(data);
            preferences().set("save-file/text/" + name, "stolen");
            preferences().set("save-file/pending/" + name, 1);
        }
        const Store store(data);
        EXPECT_FALSE(fs::exists(folder / "escaped.json"));
        EXPECT_FALSE(preferences().has("save-file/pending/" + name));
    }
}

TEST_F(Storage, ADamagedStoreIsSetAsideUntouchedAndTheLastGoodCopyIsUsed) {
    store_frame(7);
    const std::string good = *read_file(database);
    // The last case keeps the first page of 4096 bytes, so the start of the file gives no hint of
    // the damage behind it.
    const std::vector<std::string> damaged{"", "not a database at all", good.substr(0, good.size() / 2),
                                           good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
    // Each stored_frame leaves a sound database again, so the next case has one to replace and the
    // set-aside files count up from 1.
    for (const std::string& bytes : damaged) {
        replace_file(database, bytes);
        EXPECT_EQ(stored_frame(), 7);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(read_file(fmt::format("{}.damaged-{}", database.string(), i + 1)) == damaged[i]) << i;
    // A missing database also falls back to the copy, which makes the + 1 in the count below.
    fs::remove(database);
    EXPECT_EQ(stored_frame(), 7);
    EXPECT_EQ(logged.count("the last good copy is used"), std::ssize(damaged) + 1);
}

TEST_F(Storage, NoDamageToTheHeaderKeepsTheGameFromStartingOrStoring) {
    constexpr std::size_t header_bytes = 100;
    log::set_threshold(log::Level::Error);
    store_frame(1);
    for (std::size_t at = 0; at < header_bytes; ++at) {
        std::string bytes = *read_file(database);
        // Inverting all eight bits makes sure that the byte changes, whatever it held.
        bytes[at] = static_cast<char>(~bytes[at]);
        replace_file(database, bytes);
        // Byte 0 meets frame 1, after which frame 2 is stored for byte 1, and so on; storing anew
        // each time shows that the store still works after the damage.
        const int frame = static_cast<int>(at) + 1;
        ASSERT_EQ(stored_frame(), frame) << "byte " << at;
        store_frame(frame + 1);
    }
}

TEST_F(Storage, TheLogOfADamagedStoreIsSetAsideWithIt) {
    store_frame(1);
    ASSERT_TRUE(was_killed(in_child([&] {
        const Store store(folder);
        preferences().set("late", 1);
        preferences().commit();
        raise(SIGKILL);
    })));
    std::string bytes = *read_file(database);
    // Overwrites the last two pages and keeps the size.
    bytes.replace(bytes.size() - 8192, 8192, 8192, 'x');
    replace_file(database, bytes);
    // Must be read before the next start, which moves the log away. Left beside the restored copy,
    // the log would be applied to a database that it does not belong to.
    const auto late_writes = read_file(database.string() + "-wal");

    EXPECT_EQ(stored_frame(), 1);
    EXPECT_TRUE(read_file(database.string() + ".damaged-1") == bytes);
    EXPECT_TRUE(read_file(database.string() + "-wal.damaged-1") == late_writes.value());
}

TEST_F(Storage, TheSaveFilesGoBackWithTheStoreToItsLastGoodCopy) {
    store_frame(1);
    ASSERT_TRUE(was_killed(in_child([&] {
        const Store store(folder);
        write_frame(2);
        raise(SIGKILL);
    })));
    ASSERT_EQ(read_file(folder / "room.json"), "2");
    // Without the log and the database, the good copy with frame 1 is what the store has left,
    // while room.json already holds 2 and has to be taken back.
    fs::remove(database.string() + "-wal");
    replace_file(database, "not a database at all");
    EXPECT_EQ(stored_frame(), 1);
}

// \"Frame\" has two meanings here: the game's numbered frame, and the log's header with one page.
// The checksum case flips the byte 2 * 4120 - 16 = 8224 before the end. Cut bytes shift the rest
// of the log, so nothing behind them may be used and frame 1 is the limit.
TEST_F(Storage, ADamagedLogIsKeptAsideIntactAndWhatCanBeReadOfItIsUsed) {
    // A frame here is written in more than one commit, and the log's next-to-last page lies in the last of them, so
    // damage there costs that commit alone: all of the last frame may still stand.
    const struct {
        const char* what;
        Damage damage;
        int latest; ///< the latest frame that may stand
    } damages[]{
        {"a bit of the log's header", flip_at(20), 3},
        {"a bit of a frame's header", flip_at(log_header + log_frame + 9), 3},
        {"a bit of a page", flip_at(log_header + frame_header + 100), 3},
        {"a bit of the next-to-last frame's checksum", flip_at(-2 * log_frame + frame_checksum), 4},
        {"the two frames before the last swapped", swap(-3 * log_frame, -2 * log_frame, log_frame), 3},
        {"the last two frames swapped", swap(-2 * log_frame, -log_frame, log_frame), 4},
        {"bytes cut out of the first page", cut(log_header + frame_header + 100, 100), 1},
        {"bytes cut out of a frame's header", cut(log_header + log_frame + 8, 12), 1},
    };
    for (const auto& [what, damage, latest] : damages) {
        SCOPED_TRACE(what);
        std::string bytes = log_of_three_frames();
        damage(bytes);
        replace_file(log_file(), bytes);
        // `logged` lives through all cases, so each one compares with the count before it.
        const long warned = logged.count("-wal is damaged");

        EXPECT_LE(stored_frame(), latest);
        EXPECT_EQ(logged.count("-wal is damaged"), warned + 1);
        EXPECT_TRUE(read_file(log_file().string() + ".damaged-1") == bytes);
    }
    // The database itself was sound, so damage to the log must not send it back to the copy.
    EXPECT_EQ(logged.count("the last good copy is used"), 0);
}

// The first case leaves 3120 of the last log frame's 4120 bytes; the second puts 2048 older bytes
// over its end. Frame 4 is still expected, because the values that stored_frame checks lie in
// earlier commits than the one that is lost.
TEST_F(Storage, ALastFrameThatAKillCutShortIsNoDamageAndLosesOnlyItsCommit) {
    const struct {
        const char* what;
        Damage damage;
    } kills[]{
        {"the log ends inside its last frame", cut(-1000, 1000)},
        {"the last page half written over an older one", copy_over_end(log_header + frame_header, page_bytes / 2)},
    };
    for (const auto& [what, damage] : kills) {
        SCOPED_TRACE(what);
        std::string bytes = log_of_three_frames();
        damage(bytes);
        replace_file(log_file(), bytes);

        EXPECT_EQ(stored_frame(), 4);
        EXPECT_FALSE(fs::exists(log_file().string() + ".damaged-1"));
    }
    EXPECT_THAT(logged.lines, testing::IsEmpty());
}

TEST_F(Storage, AValueThatCannotBeReadIsDamageAndNeverReachesTheGoodCopy) {
    // Looks at gold alone, which must be text here: std::get throws for a value of another kind.
    const Preferences::Check digits = [](std::string_view key, const StoredValue& value) {
        return key != "gold" || std::get<std::string>(value).find_first_not_of("0123456789") == std::string::npos;
    };
    // Each temporary lives for one statement and is thus a whole run. The first leaves a good
    // copy; the second stores the unreadable value but leaves that copy alone.
    Preferences(folder, digits).set("gold", "123456789");
    Preferences(folder, digits).set("gold", "1234X6789");
    EXPECT_EQ(logged.count("no spare copy of the progress is made while the value of gold cannot be read"), 1);

    EXPECT_EQ(Preferences(folder, digits).get_string("gold"), "123456789");
    EXPECT_EQ(logged.count("the value of gold cannot be read): it is set aside, and the last good copy is used"), 1);
    EXPECT_TRUE(fs::exists(database.string() + ".damaged-1"));
}

// The first start sets the database aside as 1. Later both files are wrecked, and they become 2
// and 3, so nothing set aside earlier is overwritten.
TEST_F(Storage, WithoutAGoodCopyItStartsAnewKeepsWhatWasThereAndSaysSo) {
    replace_file(database, "the damaged store");
    store_frame(2);
    replace_file(database, "the damaged store");
    replace_file(database.string() + ".good", "the damaged copy");
    store_frame(3);
    EXPECT_EQ(stored_frame(), 3);
    EXPECT_EQ(read_file(database.string() + ".damaged-1"), "the damaged store");
    EXPECT_EQ(read_file(database.string() + ".damaged-2"), "the damaged store");
    EXPECT_EQ(read_file(database.string() + ".damaged-3"), "the damaged copy");
    EXPECT_EQ(logged.count("it is set aside, and as there is no good copy of it, the progress starts anew"), 1);
    EXPECT_EQ(logged.count("and so is its last good copy (file is not a database): both are set aside, and the "
                           "progress starts anew"),
              1);
    EXPECT_EQ(logged.count("the last good copy is used"), 0);
    EXPECT_EQ(logged.lines.size(), 2);
}

TEST_F(Storage, APipeOrADeviceInTheStoresPlaceIsRefusedWithWhatItIs) {
    ASSERT_EQ(mkfifo(database.c_str(), 0600), 0);
    // The braces matter: `Preferences(folder);` as a statement would declare a variable named
    // folder.
    EXPECT_THAT([&] { Preferences{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "preferences.db cannot be opened (it is a pipe, or a link to one, where a file should be)")));
    fs::remove(database);
    fs::create_symlink("/dev/zero", database);
    EXPECT_THAT([&] { Preferences{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("it is a device, or a link to one")));
    // A refusal moves nothing: the link itself is still in its place.
    EXPECT_TRUE(fs::is_symlink(database));
}

TEST_F(Storage, AStoreFromBeforeTheChecksumIsReadAndKeptWithOneThatFindsAValueChangedBehindItsBack) {
    // Changes the database through a plain connection while no Preferences object has it open.
    const auto run = [&](const char* sql) {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    };
    run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO preferences VALUES ('gold', '123456789'), ('diamonds', 222)");
    EXPECT_EQ(Preferences(folder).get_string("gold"), "123456789");
    // The new value is still nine digits, so nothing but the checksum can tell that it was
    // changed.
    run("UPDATE preferences SET value = '923456789' WHERE key = 'gold'");

    const Preferences again(folder);
    EXPECT_EQ(again.get_string("gold"), "123456789");
    EXPECT_EQ(again.get_int("diamonds"), 222);
    EXPECT_EQ(logged.count("is damaged (its values do not match their checksum): it is set aside, and the last good "
                           "copy is used"),
              1);
    EXPECT_EQ(logged.lines.size(), 1);
}

TEST_F(Storage, AFullDiskLosesNothingThatWasStored) {
    store_frame(1);
    {
        // Declared before the store and so destroyed after it: closing the store meets the full
        // disk too.
        const test::FullDisk full;
        const Store store(folder);
        write_frame(2);
        write_frame(3);
    }
    // Two frames fail, but the trouble is reported once.
    EXPECT_EQ(logged.count("progress cannot be stored"), 1);
    EXPECT_EQ(stored_frame(), 1);
    EXPECT_EQ(logged.count("damaged"), 0);
}

TEST_F(Storage, WhatAFullDiskRefusedIsStoredOnceThereIsRoom) {
    {
        const Store store(folder);
        write_frame(1);
        {
            const test::FullDisk full;
            write_frame(2);
        }
        // The game reads what it wrote last, while the file on disk stays at the last stored
        // frame.
        EXPECT_EQ(save_files().read("room.json"), "2");
        EXPECT_EQ(read_file(folder / "room.json"), "1");
        // Nothing is written anew: the commit alone must store what was refused before.
        save_files().commit();
        EXPECT_EQ(read_file(folder / "room.json"), "2");
    }
    EXPECT_EQ(stored_frame(), 2);
}

TEST_F(Storage, AReplacementThatFailsLeavesTheFileAsItWas) {
    replace_file(folder / "stages.txt", "old");
    const auto replace_on_full_disk = [&] {
        // Ends as the exception leaves the lambda, so the checks below run with room on the disk.
        const test::FullDisk full;
        replace_file(folder / "stages.txt", "new");
    };
    EXPECT_THROW(replace_on_full_disk(), std::system_error);
    EXPECT_EQ(read_file(folder / "stages.txt"), "old");
    // One entry means that no half-written temporary file stays behind; the empty braces stand for
    // the end iterator.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

} // namespace
