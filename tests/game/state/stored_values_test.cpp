#include "driver/store_sweep.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/stored.hpp"
#include "game/state/stored_numbers.hpp"
#include "support/logged.hpp"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <random>

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Values of the kinds that a player's store holds.
const StoredValues progress{
    {"qv_dorvu_gold_str", "123456789"},
    {"qv_dorvu_diamond", 222},
    {"qv_dorvu_ticket", 7},
    {"qv_dorvu_energy", 12},
    {"qv_dorvu_nickname", "台球 player"},
    {"qv_dorvu_account_level", 3},
    {"HasCueIndex3", 2},
    {"GetSuperMoney", "98765"},
    {"VenueOwedGold", 40},
    {"qv_dorvu_energy_restore_time", "2025-06-10 12:00:00"},
};

class StoredValues_ : public testing::Test {
protected:
    Preferences start() const { return Preferences(folder, game::stored_numbers::readable); }

    void store_progress() const {
        Preferences store = start();
        for (const auto& [key, value] : progress)
            store.set(key, value);
    }

    /// Changes one value of the closed store as the game would, checksum and all, but leaves its last good copy.
    void store_behind_the_check(const std::string& key, const StoredValue& value) const {
        const std::string good = *read_file(good_copy);
        Preferences(folder).set(key, value);
        replace_file(good_copy, good);
    }

    /// Changes one value of the closed store with SQL of its own.
    void store_raw(const std::string& key, const char* value) const {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
        const std::string sql = fmt::format("UPDATE preferences SET value = {} WHERE key = '{}'", value, key);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_changes(connection), 1);
        sqlite3_close(connection);
    }

    TemporaryFolder own_folder;
    const fs::path folder = own_folder.path();
    const fs::path database = folder / "preferences.db";
    const fs::path good_copy = folder / "preferences.db.good";
    test::Logged logged;
};

TEST_F(StoredValues_, OneOfTheWrongKindFormOrRangeIsDamageAndTheLastGoodCopyIsUsed) {
    const struct {
        const char* key;
        StoredValue value; ///< stored as the game would store it
        const char* raw;   ///< or else this SQL value
        const char* why;
    } cases[]{
        {"qv_dorvu_diamond", "222", nullptr, "cannot be read"},
        {"qv_dorvu_diamond", 0, "222.5", "a value of a kind that it never stores"},
        {"qv_dorvu_diamond", 0, "2147483648", "a number too large"},
        {"qv_dorvu_diamond", 0, "4294967301", "a number too large"},
        {"qv_dorvu_diamond", 0, "4611686018427387904", "a number too large"},
        {"qv_dorvu_diamond", 0, "x'3232'", "a value of a kind that it never stores"},
        {"qv_dorvu_diamond", -5, nullptr, "cannot be read"},
        {"qv_dorvu_ticket", -1, nullptr, "cannot be read"},
        {"qv_dorvu_energy", "12", nullptr, "cannot be read"},
        {"qv_dorvu_gold_str", 123456789, nullptr, "cannot be read"},
        {"qv_dorvu_gold_str", "12345678 9", nullptr, "cannot be read"},
        {"GetSuperMoney", "-98765", nullptr, "cannot be read"},
        {"VenueOwedGold", -40, nullptr, "cannot be read"},
        {"qv_dorvu_account_level", 16, nullptr, "cannot be read"},
        {"HasCueIndex3", 3, nullptr, "cannot be read"},
        {"qv_dorvu_energy_restore_time", "yesterday", nullptr, "cannot be read"},
        {"qv_dorvu_nickname", 1234, nullptr, "cannot be read"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(fmt::format("{} {}", damage.key, damage.raw ? damage.raw : ""));
        fs::remove_all(folder);
        fs::create_directory(folder);
        store_progress();
        if (damage.raw)
            store_raw(damage.key, damage.raw);
        else
            store_behind_the_check(damage.key, damage.value);
        const long warned = logged.count("is damaged"), told = logged.count(damage.why);

        const Preferences store = start();
        EXPECT_TRUE(*store.find(damage.key) == progress.at(damage.key));
        EXPECT_EQ(logged.count("is damaged"), warned + 1);
        EXPECT_EQ(logged.count(damage.why), told + 1);
        EXPECT_TRUE(fs::exists(database.string() + ".damaged-1"));
    }
}

TEST_F(StoredValues_, AreWrittenWithinTheirBounds) {
    const Services run;
    const game::StoredInt diamonds("qv_dorvu_diamond"), level("qv_dorvu_account_level"), owned("HasTableIndex4");
    diamonds = -5;
    level = 99;
    owned = 3;
    EXPECT_EQ(preferences().get_int("qv_dorvu_diamond"), 0);
    EXPECT_EQ(preferences().get_int("qv_dorvu_account_level"), 15);
    EXPECT_EQ(preferences().get_int("HasTableIndex4"), 2);
}

// The whole sweep, every byte with two masks, is `baize-sweep`.
TEST_F(StoredValues_, NoFlippedBitOfTheClosedStoreChangesAValueUnseen) {
    constexpr int sampled = 40;
    store_progress();
    const std::string store = *read_file(database);
    std::vector<std::size_t> bytes;
    for (std::size_t at = 0; at < store.size(); ++at)
        if (store[at] != 0)
            bytes.push_back(at);
    std::mt19937 dice(24);
    std::ranges::shuffle(bytes, dice);
    bytes.resize(std::min<std::size_t>(bytes.size(), sampled));
    const std::uint8_t masks[]{0x01, 0x80};

    const driver::SweepCounts counts = driver::sweep_store(folder, bytes, masks);
    EXPECT_THAT(counts.faults, testing::IsEmpty());
    EXPECT_GT(counts.set_aside, sampled / 2);
    EXPECT_EQ(counts.unchanged + counts.set_aside, 2 * std::ssize(bytes));
}

} // namespace
