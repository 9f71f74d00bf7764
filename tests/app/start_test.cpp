/*
 * Checks what the program says, returns and leaves on disk when it starts, both when it must
 * refuse and when it can go on. The first two tests run the real driver as a process of its own
 * through start_driver and judge its exit code and output. The others build the game inside the
 * test, on temporary folders whose contents or rights they have prepared.
 */
#include "engine/package/resources.hpp"
#include "engine/storage/folder_lock.hpp"
#include "engine/storage/preferences.hpp"
#include "support/play.hpp"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace {

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The exit code, and standard output and standard error together.
struct Ending {
    int status = 0;
    std::string output;
};

/// Runs the real program in `folder` with no commands.
Ending start_driver(const fs::path& folder, std::string_view arguments) {
    // The cd lets the arguments name files in the folder, and TMPDIR sends temporary files there
    // too, where a test can see them. The arguments stay unquoted, so that one string can hold
    // several and bring quotes of its own, as the --now case does.
    const std::string command = fmt::format("cd '{0}' && TMPDIR='{0}' '{1}/baize-drive' {2} 2>&1 </dev/null",
                                            folder.string(), program_folder().string(), arguments);
    FILE* output = popen(command.c_str(), "r");
    Ending ending;
    // The letter is an int because fgetc returns EOF outside the range of a byte; in a char, the
    // byte 0xFF could be taken for the end.
    for (int letter = 0; (letter = std::fgetc(output)) != EOF;)
        ending.output += static_cast<char>(letter);
    // pclose waits for the process and gives a wait status, from which WEXITSTATUS takes the exit
    // code. The output has been read to its end by now, so the program cannot hang on a full pipe.
    const int status = pclose(output);
    ending.status = WEXITSTATUS(status);
    return ending;
}

TEST(Start, WhatKeepsTheGameFromStartingIsOneClearLineAndAFailure) {
    const TemporaryFolder folder;
    // Several of these files hold a value with "secret" in it, so that the loop below can tell
    // whether a complaint quotes what it refuses.
    replace_file(folder.path() / "cut.json", R"({"app_key": "0123secret)");
    replace_file(folder.path() / "number.json", R"({"app_key": 5})");
    replace_file(folder.path() / "plain.json", R"({"redeem_service": "http://example.org"})");
    replace_file(folder.path() / "twice.json", R"({"app_key": "0123secret", "app_key": "0123secret"})");
    // The spaces alone make up 1 MiB, 1048576 bytes, so the key and the braces push the file just
    // past the limit.
    replace_file(folder.path() / "large.json",
                 fmt::format(R"({{"app_key": "0123secret{}"}})", std::string(1 << 20, ' ')));
    // In UTF-8 the byte E9 opens a sequence of three bytes, which a space cannot continue. The
    // space also ends the C++ escape, which would otherwise take in the digits after it.
    replace_file(folder.path() / "latin.json", "{\"app_key\": \"caf\xE9 0123secret\"}");
    // Held until the test ends, so that the driver finds the folder in use.
    const FolderLock first_copy(folder.path() / "taken");
    fs::create_directory(folder.path() / "read-only");
    fs::permissions(folder.path() / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    // The sizes sit close to the edges: 1279x960 is just narrower than 4:3, and 2341x1080 just
    // wider than 19.5:9. The --now case has the right form but names a day that no calendar has,
    // and cut.json/below would need a folder inside a plain file.
    const std::pair<const char*, const char*> cases[]{
        {"--colour red", "--help lists the options"},
        {"--size 720x1280", "--size: give a landscape size"},
        {"--size 1280x", "--size: give a landscape size"},
        {"--size 8192x8192", "--size: give a landscape size"},
        {"--size 1279x960", "--size: give a landscape size"},
        {"--size 2341x1080", "--size: give a landscape size"},
        {"--size 2340x720", "--size: give a landscape size"},
        {"--size 2400x240", "--size: give a landscape size"},
        {"--size 8193x4000", "--size: give a landscape size"},
        {"--log-level loud", "--log-level"},
        {"--seed many", "--seed"},
        {"--now '2025-02-30 10:00:00'", "--now: '2025-02-30 10:00:00' is no time"},
        {"--config absent.json", "absent.json: it cannot be read"},
        {"--config cut.json", "cut.json: it must be one JSON object"},
        {"--config number.json", "number.json: 'app_key' must be a text"},
        {"--config plain.json", "plain.json: 'redeem_service' must be like https:"},
        {"--config twice.json", "twice.json: 'app_key' is given twice"},
        {"--config large.json", "large.json: it is larger than 1 MiB"},
        {"--config latin.json", "latin.json: it is not UTF-8 text"},
        {"--data-dir cut.json/below", "the data folder cut.json/below cannot be used"},
        {"--data-dir taken", "already running on the data folder taken"},
        {"--data-dir read-only", "the data folder read-only cannot be used (it is read-only)"}};
    for (const auto& [arguments, complaint] : cases) {
        const Ending ending = start_driver(folder.path(), arguments);
        EXPECT_EQ(ending.status, 1) << arguments;
        EXPECT_THAT(ending.output, HasSubstr(complaint));
        EXPECT_THAT(ending.output, Not(HasSubstr("secret")));
        // One newline means one line: a second complaint or a trace would fail here.
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
    }
    // A refused folder is left as it was found, with no file in it and without rights added to
    // make it writable.
    EXPECT_TRUE(fs::is_empty(folder.path() / "read-only"));
    EXPECT_EQ(fs::status(folder.path() / "read-only").permissions(), fs::perms::owner_read | fs::perms::owner_exec);
}

TEST(Start, ADrivenRunWithoutADataFolderLeavesNothingBehind) {
    const TemporaryFolder folder;
    EXPECT_EQ(start_driver(folder.path(), "").status, 0);
    // TMPDIR is this folder, so a temporary data folder that outlived the run would show here.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(Start, ABrokenFirstSceneEndsTheRunWithItsFileAndLine) {
    const TemporaryFolder folder;
    fs::create_directory(folder.path() / "Scenes");
    replace_file(folder.path() / "Scenes/Boot.xml", "<scene>\n<canvas>\n</scene>");
    fs::copy(program_folder() / "resources/sprites.json", folder.path());
    app::Game game({.driven = true});
    // Added before the first frame, which is the one that loads the scene from this folder.
    Services::current().add<Resources>(folder.path());
    EXPECT_THAT([&] { game.frame(); }, testing::ThrowsMessage<std::exception>(HasSubstr("Boot.xml:3")));
}

TEST(Start, ADataFolderThatTheGameMakesIsItsOwnersAloneAndOutlastsTheRun) {
    const TemporaryFolder parent;
    // Neither "new" nor "data" exists yet, so the game has to make both levels.
    test::Play play({.data_dir = parent.path() / "new/data"});
    EXPECT_EQ(fs::status(play.data_folder()).permissions(), fs::perms::owner_all);
    play("set qv_dorvu_diamond 77");
    play.restart();
    EXPECT_EQ(play("get qv_dorvu_diamond")["value"], 77);
}

TEST(Start, ABalanceThatCannotBeReadIsTakenFromTheLastGoodCopy) {
    const TemporaryFolder folder;
    // This game is a temporary and ends with the statement, so the write below goes to a database
    // that no game has open.
    test::Play({.data_dir = folder.path()})("set qv_dorvu_gold_str \"123456789\"");
    // Written past the game, so the good copy does not follow. The X keeps the text from being
    // read as a number.
    Database(folder.path() / "preferences.db").write({{"qv_dorvu_gold_str", "1234X6789"}});
    test::Play play({.data_dir = folder.path()});
    play("until HallUIManager");
    EXPECT_EQ(play("get qv_dorvu_gold_str")["value"], "123456789");
}

TEST(Start, ADataFolderThatWasThereKeepsItsRights) {
    const TemporaryFolder folder;
    // The group's rights are what matter: the game gives a folder of its own none, so a change to
    // this one would show.
    constexpr auto shared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    fs::permissions(folder.path(), shared);
    test::Play play({.data_dir = folder.path()});
    play("until HallUIManager");
    EXPECT_EQ(fs::status(folder.path()).permissions(), shared);
}

} // namespace
