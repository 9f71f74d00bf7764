/*
 * Spoils saved progress on disk, lets the game start again, and checks what it then reads, sets
 * aside and logs. The first two tests run whole plays: one play stores progress, the files are
 * damaged, and the checks follow once the next play has reached the scene "myHall". The fixture
 * tests drive JsonManager directly in the data folder of a bare game and look at written files
 * after a commit. A file that is set aside is expected under its own name with ".damaged-" and a
 * number added.
 */
#include "engine/core/json.hpp"
#include "engine/storage/save_files.hpp"
#include "game/state/json_manager.hpp"
#include "support/bare_game.hpp"
#include "support/logged.hpp"
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using game::JsonManager;
namespace fs = std::filesystem;

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

// Needs a text whose "BallRoom" array has at least one entry, because `with` writes into entry 0.
std::vector<std::string> spoiled_forms_of(const std::string& good) {
    const auto with = [&](const char* field, const Json& value) {
        // Parses the good text afresh on each call, so a value spoiled for one form is not carried
        // into the next.
        Json file = parse_json(good);
        file["BallRoom"][0][field] = value;
        return json_text(file);
    };
    // Some forms are valid JSON that only size or depth sets apart: 20 << 20 appends 20,971,520
    // blanks, the long array has 300,000 + 1 empty records, and the brackets nest 30,000 deep.
    // Among the numbers, 1LL << 32 is 4294967296, which would turn into 0 if it were cut down to
    // 32 bits.
    return {"",
            good.substr(0, good.size() / 2),
            good + std::string(20 << 20, ' '),
            R"({"BallRoom":[)" + repeated("{},", 300'000) + "{}]}",
            R"({"BallRoom":[{"Level":)" + repeated("[", 30'000) + repeated("]", 30'000) + "}]}",
            "[]",
            R"({"BallRoom":[]})",
            R"({"BallRoom":{"Level":1}})",
            R"({"BallRoom":[{"Level":1}]})",
            with("Aim", "4"),
            with("Aim", 4.5),
            with("Time", nullptr),
            with("Time", 1e300),
            with("Aimmoney", 1LL << 32),
            with("Powernumerator", -1),
            with("Level", 0),
            with("Level", 11),
            with("TimeLevel", 4)};
}

TEST(VenueFiles, ABadFileIsKeptAsideAndTheGameStartsOnTheLastGoodCopy) {
    test::Play play;
    play.until_scene("myHall");
    JsonManager::Records progress = JsonManager::Ins()->ReadJsonFile("BallRoom");
    // A venue that starts anew has Level 1, so 4 tells kept progress from a fresh start.
    progress.at(0).Level = 4;
    JsonManager::Ins()->SaveJsonBall(progress, "BallRoom");
    play.restart();
    const fs::path file = play.data_folder() / "BallRoom.json";
    const std::string good = *read_file(file);
    // `number` runs on through all forms: the first is expected in ".damaged-1", the second in
    // ".damaged-2", so a later bad file must not take the place of an earlier one.
    for (int number = 1; const std::string& bad : spoiled_forms_of(good)) {
        SCOPED_TRACE(bad.substr(0, 60));
        replace_file(file, bad);
        play.until_scene("myHall");
        EXPECT_EQ(read_file(file), good);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and one
        // of them is over 20 MiB long.
        EXPECT_TRUE(read_file(fmt::format("{}.damaged-{}", file.string(), number++)) == bad);
        play.restart();
    }
    // A file that is missing altogether has to come back from the good copy too.
    fs::remove(file);
    play.until_scene("myHall");
    EXPECT_EQ(read_file(file), good);
}

TEST(VenueFiles, WhereNothingGoodOfTheProgressIsLeftTheVenueStartsAnewWithItAndOneWarningSaysSo) {
    // These lambdas capture nothing, so they convert to the plain function pointers in the table
    // and can be compared with them further down.
    const auto emptied = [](const fs::path& file) { replace_file(file, ""); };
    const auto removed = [](const fs::path& file) { fs::remove(file); };
    const auto spoiled = [](const fs::path& file) { replace_file(file, "not a store"); };
    const struct {
        const char* what;
        void (*store)(const fs::path&);
        void (*good_copy)(const fs::path&);
        const char* said;
    } cases[]{
        {"removed", removed, removed,
         "the progress that was stored in this folder is missing or empty, and there is "
         "no good copy of it: it starts anew, and so does the venue"},
        {"emptied", emptied, removed, "the progress that was stored in this folder is missing or empty"},
        {"damaged", spoiled, removed, "as there is no good copy of it, the progress starts anew"},
        {"emptied with its good copy", emptied, emptied,
         "and so is its last good copy (it is empty): both are set "
         "aside, and the progress starts anew"},
        {"damaged with its good copy", spoiled, spoiled, "and so is its last good copy"},
    };
    for (const auto& spoil : cases) {
        SCOPED_TRACE(spoil.what);
        // A new folder for each case keeps the number of the file set aside at 1.
        const TemporaryFolder folder;
        const fs::path venue = folder.path() / "BallRoom.json", store = folder.path() / "preferences.db";
        {
            // The block ends this play before its files are touched.
            test::Play play({.data_dir = folder.path()});
            play.until_scene("myHall");
            JsonManager::Records progress = JsonManager::Ins()->ReadJsonFile("BallRoom");
            progress.at(0).Level = 4;
            JsonManager::Ins()->SaveJsonBall(progress, "BallRoom");
        }
        const auto old_venue = read_file(venue);
        // SQLite keeps recent writes in the "-wal" file beside the database. Left there, it could
        // bring stored content back into a store that is meant to be lost. Removing a file that
        // does not exist is no error.
        fs::remove(store.string() + "-wal");
        spoil.store(store);
        spoil.good_copy(store.string() + ".good");
        // Made after the first play has ended, so the counts below concern the second start.
        const test::Logged logged;

        test::Play play({.data_dir = folder.path()});
        play.until_scene("myHall");
        EXPECT_EQ(JsonManager::Ins()->ReadJsonFile("BallRoom").at(0).Level, 1);
        // The venue file was never spoiled, yet it is set aside as well: venue and progress start
        // anew together.
        EXPECT_EQ(read_file(venue.string() + ".damaged-1"), old_venue);
        EXPECT_EQ(logged.count(spoil.said), 1);
        // `||` binds before `?:`, so a spoiled store or an emptied good copy gives 2. That is 1
        // for the first two cases and 2 for the other three.
        EXPECT_EQ(logged.count("starts anew"), spoil.store == spoiled || spoil.good_copy == emptied ? 2 : 1);
        EXPECT_EQ(logged.count("the last good copy is used"), 0);
    }
}

class VenueRecords : public test::BareGame {
protected:
    JsonManager& files = *JsonManager::Ins();
    // The base class is built first, so `data_folder` exists by the time these paths are formed
    // from it.
    const fs::path progress = data_folder.path() / "BallRoom.json", shown = data_folder.path() / "HallFile.json";
};

TEST_F(VenueRecords, WithoutAGoodCopyANewRecordTakesTheBadFilesPlace) {
    replace_file(progress, "{");
    files.prepare_save_files();
    save_files().commit();
    EXPECT_EQ(read_file(progress.string() + ".damaged-1"), "{");
    EXPECT_EQ(read_file(progress), read_file(shown));
    const auto record = files.ReadJsonFile("BallRoom").at(0);
    // Time is compared exactly, which holds because both sides are the same float 0.3f.
    EXPECT_EQ(std::tie(record.Level, record.PowerLevel, record.Aim, record.Time, record.Timedenominator),
              std::tuple(1, 1, 4, 0.3f, 3));
}

TEST_F(VenueRecords, EveryFieldIsReadAndWrittenUnderItsOwnNameAndInOrder) {
    // The numbers differ from field to field, except that AimLevel and TimeLevel are both 1, so a
    // mixed-up name shows as a wrong value. 0.30000001192092896 is the float 0.3f widened to
    // double, which lets the text come out again unchanged.
    const std::string text =
        R"({"BallRoom":[{"Level":10,"Aim":11,"AimLevel":1,"Aimmoney":12,"Aimoutmoney":13,"Aimnumerator":4,)"
        R"("Aimdenominator":14,"Rotate":21,"RotateLevel":2,"Rotatemoney":22,"Rotateoutmoney":23,"Rotatenumerator":5,)"
        R"("Rotatedenominator":24,"Power":31,"PowerLevel":3,"Powermoney":32,"Poweroutmoney":33,"Powernumerator":6,)"
        R"("Powerdenominator":34,"Time":0.30000001192092896,"TimeLevel":1,"Timemoney":42,"Timeoutmoney":43,)"
        R"("Timenumerator":7,"Timedenominator":44}]})";
    replace_file(progress, text);
    const game::DefineData::BallRoomStu expected{10, 11, 1,  12, 13, 4,  14,   21, 2,  22, 23, 5, 24,
                                                 31, 3,  32, 33, 6,  34, 0.3f, 1,  42, 43, 7,  44};
    EXPECT_TRUE(files.ReadJsonFile("BallRoom").at(0) == expected);

    replace_file(shown, "spoiled while the game runs");
    files.CopyJsonData("BallRoom", "HallFile");
    save_files().commit();
    // Comparing the whole text covers the names, the order of the fields and the way numbers are
    // written.
    EXPECT_EQ(read_file(shown), text);
    EXPECT_EQ(read_file(shown.string() + ".damaged-1"), "spoiled while the game runs");
}

TEST_F(VenueRecords, ADeletedFileStaysDeleted) {
    files.prepare_save_files();
    save_files().commit();
    JsonManager::DeleteJson("HallFile");
    EXPECT_TRUE(files.ReadJsonFile("HallFile").empty());
    // std::exchange hands over the messages for the check and leaves `errors` empty.
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre("JSON file not found!"));
}

} // namespace
