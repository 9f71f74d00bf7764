/*
 * Fills a preferences store, damages it while it is closed, and opens it again to see that the
 * damage is noticed and the last good copy is read in its place. Damage comes in three ways: a
 * value written through Preferences opened without the `readable` check, a value written with
 * plain SQL, and flipped bits in the database file. The log is kept for a whole test, so the loops
 * compare its counts with those taken just before the store is reopened. One further test covers
 * the writing side, where the game's stored numbers are held within their bounds.
 */
#include "driver/store_sweep.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/stored.hpp"
#include "game/state/define_data.hpp"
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
    {"qv_dorvu_nickname", "4711"},
    {"qv_dorvu_account_level", 3},
    {"HasCueIndex3", 2},
    {"GetSuperMoney", "98765"},
    {"VenueOwedGold", 40},
    {"qv_dorvu_energy_restore_time", "2025-06-10 12:00:00"},
};

class StoredValues_ : public testing::Test {
protected:
    // Opens the store with the game's check of values. store_behind_the_check leaves this argument
    // out, which is how it gets a value in that this check turns down.
    Preferences start() const { return Preferences(folder, game::stored_numbers::readable); }

    void store_progress() const {
        // The local store is destroyed when the method returns, so callers find it closed and may
        // change its files.
        Preferences store = start();
        for (const auto& [key, value] : progress)
            store.set(key, value);
    }

    /// Changes one value of the closed store as the game would, checksum and all, but leaves its last good copy.
    void store_behind_the_check(const std::string& key, const StoredValue& value) const {
        // Taken before the write and put back after it, so the good copy still holds the old value
        // whatever the write did to that file.
        const std::string good = *read_file(good_copy);
        // The temporary lives only to the end of this statement, so the store is closed again
        // before the good copy is put back.
        Preferences(folder).set(key, value);
        replace_file(good_copy, good);
    }

    /// Changes one value of the closed store with SQL of its own.
    void store_raw(const std::string& key, const char* value) const {
        sqlite3* connection = nullptr;
        // A failing ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
        // The value goes in without quotes so that it can be any SQL literal, such as 222.5 or the
        // blob x'3232'. The key is placed between single quotes and must not contain one.
        const std::string sql = fmt::format("UPDATE preferences SET value = {} WHERE key = '{}'", value, key);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // An UPDATE that matches no row still succeeds, so the count of changed rows is what
        // reveals a key that is not in the store.
        EXPECT_EQ(sqlite3_changes(connection), 1);
        sqlite3_close(connection);
    }

    TemporaryFolder own_folder;
    // Members are initialised in the order of their declaration: `folder` needs `own_folder`, and
    // the two file paths need `folder`.
    const fs::path folder = own_folder.path();
    const fs::path database = folder / "preferences.db";
    const fs::path good_copy = folder / "preferences.db.good";
    test::Logged logged;
};

TEST_F(StoredValues_, OneOfTheWrongKindFormOrRangeIsDamageAndTheLastGoodCopyIsUsed) {
    // The large raw numbers sit beyond the range of a 32-bit int: 2147483648 is one past its
    // maximum, 4294967301 is 2^32 + 5 and would turn into 5 if cut to 32 bits, and
    // 4611686018427387904 is 2^62 and would turn into 0. The blob x'3232' holds the same bytes as
    // the text "22".
    const struct {
        const char* key;
        // Ignored where `raw` is set; those rows carry 0 here.
        StoredValue value; ///< stored as the game would store it
        const char* raw;   ///< or else this SQL value
        // A part of the log message that has to appear once more after the store is reopened.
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
        // Clears the store, its good copy and earlier files set aside, so each case starts from
        // nothing and its damaged store is again number 1.
        fs::remove_all(folder);
        fs::create_directory(folder);
        store_progress();
        if (damage.raw)
            store_raw(damage.key, damage.raw);
        else
            store_behind_the_check(damage.key, damage.value);
        // Many cases share the same `why`, so only the rise by one over these counts says
        // something about the current case.
        const long warned = logged.count("is damaged"), told = logged.count(damage.why);

        const Preferences store = start();
        // The key has to be one of those in `progress`, since `at` throws for an unknown one.
        EXPECT_TRUE(*store.find(damage.key) == progress.at(damage.key));
        EXPECT_EQ(logged.count("is damaged"), warned + 1);
        EXPECT_EQ(logged.count(damage.why), told + 1);
        EXPECT_TRUE(fs::exists(database.string() + ".damaged-1"));
    }
}

/// A save file's text as the game writes it: one room, each field of it at 1.
std::string save_text() {
    std::string fields = R"("Level":1)";
    // The empty suffix yields the facility's own field, such as "Aim". With "Level" in front this
    // makes 1 + 4 × 6 = 25 fields.
    for (const char* facility : {"Aim", "Rotate", "Power", "Time"})
        for (const char* field : {"", "Level", "money", "outmoney", "numerator", "denominator"})
            fields += fmt::format(R"(,"{}{}":1)", facility, field);
    // Doubled braces are literal ones in fmt, so `{{{}}}` gives an opening brace, the fields and a
    // closing brace.
    return fmt::format(R"({{"BallRoom":[{{{}}}]}})", fields);
}

// Each round stores a good value under every listed key, spoils a single one and reopens the
// store, so a wrong value has to be noticed among many right ones.
TEST_F(StoredValues_, EveryKeyWithAValueOfAFormTheGameNeverWritesIsDamageAndTheGoodCopyIsRead) {
    const std::string token(32, 'a'), digest(64, '0');
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    const std::string long_bill(300'000, '7'), long_text(5'000, '1'), not_utf8 = "\xff\xfe";
    // "3" and "1" are the right numbers stored as text: the kind of a value counts, not only what
    // it reads as.
    const std::vector<StoredValue> not_counts{-1, "3"}, not_flags{2, -1, "abc", "1"};
    const std::vector<StoredValue> not_wholes{"", "-2000000", "12 3", "1e5", long_bill, std::string(101, '9'), 5};
    const std::vector<StoredValue> not_times{"yesterday", "2025-13-01 00:00:00", "", 5};
    // The good token has 32 characters; these have 31 and 33, or are in capitals, empty or an int.
    const std::vector<StoredValue> not_tokens{token.substr(1), token + "a", std::string(32, 'A'), "", 12345};
    // One character short of 64, or made of 'g', the first letter past the hexadecimal digits.
    const std::vector<StoredValue> not_digests{digest.substr(1), std::string(64, 'g'), 12345};
    // The keys of a row share one good value and one list of bad ones, so a row makes keys × bad
    // values rounds.
    const struct {
        std::vector<std::string> keys;
        StoredValue good; ///< as the game writes it
        std::vector<StoredValue> bad;
    } forms[]{
        {{"qv_dorvu_diamond",
          "qv_dorvu_ticket",
          "qv_dorvu_energy",
          "VenueOwedGold",
          "VenueOwedTickets",
          "VenueOwedRoom",
          "qv_dorvu_rank_exp",
          "qv_dorvu_winround",
          "qv_dorvu_totalround",
          "qv_dorvu_now_win_streak",
          "qv_dorvu_max_win_streak",
          "qv_dorvu_challenge_index",
          "qv_dorvu_canexchange",
          "qv_dorvu_lucky_target_shoot_count",
          "qv_dorvu_lucky_target_reward_count",
          "qv_dorvu_luckytargetindex",
          "qv_dorvu_can_get_bill",
          "qv_dorvu_free_cue_free_count",
          "qv_dorvu_get_daily_package",
          "qv_dorvu_get_free_gold_count",
          "qv_dorvu_lucky_turn_count",
          "qv_dorvu_get_level_package_3",
          "qv_dorvu_rank_level_reward_2",
          "qv_dorvu_sign_day",
          "qv_dorvu_sign_cue_is_get",
          "qv_get_free_diamond",
          "elapsedTime",
          "PlayerRoomAim",
          "PlayerRoomRotate",
          "PlayerRoomPower",
          "ShowSwitchBallRoomIndex",
          "NowRolepathIndex",
          "IsOnClickMoneyBtn",
          "IsTodayComment",
          "isCommentSuccess",
          "ConsecutiveCommentDays",
          "qv_rh5w_user_age"},
         3,
         not_counts},
        {{"qv_dorvu_music", "qv_dorvu_sound", "qv_dorvu_vibrate", "qv_dorvu_shoot_left", "qv_rh5w_new_user_cue_over",
          "qv_rh5w_agree_privacy", "RealNamePass", "User_CanGetRealNameReward", "Fask", "Toogle2ValueMax",
          "Toogle3ValueMax", "Toogle4ValueMax", "Toogle5ValueMax", "Toogle2AllMax", "Toogle3AllMax", "Toogle4AllMax",
          "Toogle5AllMax"},
         1,
         not_flags},
        {{"qv_dorvu_headindex", "qv_selkwarth_head_index"}, 2, {-1, 10, "2"}},
        {{"UseCueIndex", "UseTableIndex", "UseShootSpecialIndex", "UseInHoleSpecialIndex"}, 2, {-1, 999, "2"}},
        {{"qv_dorvu_account_level"}, 15, {-1, 16, "15"}},
        {{"qv_dorvu_account_exp"}, 9, {-1, 5'000'001, "9"}},
        {{"qv_dorvu_rank_level"}, 12, {-1, 99, "12"}},
        {{"qv_rh5w_is_audlt"}, 2, {-1, 3, "2"}},
        {{"HasCueIndex9", "HasTableIndex2", "HasShootSpecialIndex0", "HasInHoleSpecialIndex5"}, 2, {-1, 3, "2"}},
        {{"qv_dorvu_video_cue_index_4", "qv_dorvu_video_cue_end_index", "lucky_turn_owed_sector"}, -1, {-2, "-1"}},
        {{"qv_dorvu_language"}, -1, {"1"}},
        {{"qv_dorvu_gold"}, -5, {"-5"}},
        {{"qv_dorvu_gold_str", "GetSuperMoney", "TempSaveOutSuperMoney", "StorageMax", "VenueOwedBills", "LeaveTime"},
         "98765",
         not_wholes},
        {{"PlayerRoomTime", "OutSuperMoney"}, "0.3", {"abc", "", "0." + std::string(40, '3'), 3}},
        {{"qv_rh5w_user_limit_time_cue_7", "qv_dorvu_energy_restore_time", "qv_dorvu_first_login_date",
          "qv_dorvu_last_sign_date", "qv_dorvu_refresh_lucky_shoot_time", "qv_dorvu_saverefreshtime",
          "qv_dorvu_get_daily_refresh_time", "qv_dorvu_get_free_gold_refresh_time", "qv_dorvu_lucky_turn_refresh_time",
          "qv_dorvu_free_diamond_time", "qv_dorvu_refresh_video_cue", "recordTimeStampKey"},
         "2025-06-10 12:00:00",
         not_times},
        {{"LastResetDate"}, "2025-06-10", {"2025-06-10 12:00:00", "10/06/2025", "2025-02-30", "", 20250610}},
        {{"qv_dorvu_nickname"}, "0471", {"", "471", "04711", "abcd", "４７１１", not_utf8 + "12", long_text, 471}},
        {{"qv_rh5w_player_birthday"}, "19900101", {"1990", "199001011", "", 19900101}},
        {{"qv_rh5w_new_user_cue_time"}, "2025-06-10 12:00:00", {not_utf8, long_text, 5}},
        {{"real_name_salt", "device/unique-id"}, token, not_tokens},
        {{"ubj_underage_name", "ubj_underage_id", "ubj_first_check_by_country_name", "ubj_first_check_by_country_id"},
         digest,
         {"", not_digests[0], not_digests[1], not_digests[2]}},
        {{"ubj_second_check_by_country_name", "ubj_second_check_by_country_id"}, "", not_digests},
        {{"WK_Game_User_Id"}, "063385865682957", {"", "06338586568295a", long_text, 63385865}},
        {{"save-file/text/BallRoom.json", "save-file/text/HallFile.json"},
         save_text(),
         {"12345", "abc", "", "{}", R"({"BallRoom":[]})", R"({"BallRoom":[{"Level":1}]})", 12345}},
        {{"save-file/pending/BallRoom.json"}, 1, {0, 2, "1"}},
    };

    // The whole table of forms is here.
    StoredValues rich;
    for (const auto& form : forms)
        for (const std::string& key : form.keys)
            rich.emplace(key, form.good);
    // Guards the table above: a form that the game knows but no row covers fails here. A key that
    // ends in "…" stands for a family, and any stored key that begins with the part before it will
    // do; "HasCueIndex…" would be met by "HasCueIndex9". Without that sign `find` gives npos, the
    // stem is the whole key, and an exact match is required.
    for (const std::string& key : game::stored_numbers::keys_with_forms()) {
        const std::string_view stem = std::string_view(key).substr(0, key.find("…"));
        EXPECT_TRUE(std::ranges::any_of(rich, [&](const auto& value) {
            return key.ends_with("…") ? value.first.starts_with(stem) : value.first == key;
        })) << key;
    }

    for (const auto& form : forms)
        for (const std::string& key : form.keys)
            for (const StoredValue& bad : form.bad) {
                // The trace shows at most 20 characters of a text, since the longest has 300,000.
                SCOPED_TRACE(fmt::format("{} {}", key,
                                         std::holds_alternative<int>(bad) ? std::to_string(std::get<int>(bad))
                                                                          : std::get<std::string>(bad).substr(0, 20)));
                fs::remove_all(folder);
                fs::create_directory(folder);
                {
                    // This store must be closed before store_behind_the_check opens the same
                    // files, hence the block.
                    Preferences store = start();
                    for (const auto& [stored_key, value] : rich)
                        store.set(stored_key, value);
                }
                store_behind_the_check(key, bad);
                // `good_copy` is a count here and hides the fixture's path of that name; the
                // helper above still uses the path.
                const long warned = logged.count("is damaged"), good_copy = logged.count("the last good copy is used");

                const Preferences store = start();
                // The good value can only come from the good copy, as the store itself holds
                // `bad`.
                EXPECT_TRUE(*store.find(key) == form.good);
                EXPECT_EQ(logged.count("is damaged"), warned + 1);
                EXPECT_EQ(logged.count("the last good copy is used"), good_copy + 1);
            }
}

TEST_F(StoredValues_, AreWrittenWithinTheirBounds) {
    // Declared first, so it outlives the stored numbers below.
    const Services run;
    const game::StoredInt diamonds("qv_dorvu_diamond"), level("qv_dorvu_account_level"), owned("HasTableIndex4");
    // A number out of range is moved to the nearest bound, not refused: -5 becomes 0, 99 becomes
    // 15 and 3 becomes 2. The reading side agrees, as -1, 16 and 3 count as damage for such keys
    // in the tables above.
    diamonds = -5;
    level = 99;
    owned = 3;
    EXPECT_EQ(preferences().get_int("qv_dorvu_diamond"), 0);
    EXPECT_EQ(preferences().get_int("qv_dorvu_account_level"), 15);
    EXPECT_EQ(preferences().get_int("HasTableIndex4"), 2);

    const game::StoredBig bill("GetSuperMoney", "0");
    // Five digits more than allowed. The result is the largest number of the allowed length, all
    // nines; merely cutting the text would leave threes.
    bill = game::BigInt(std::string(game::StoredBig::digits + 5, '3'), 10);
    EXPECT_EQ(preferences().get_string("GetSuperMoney"), std::string(game::StoredBig::digits, '9'));
}

// The whole sweep, every byte with two masks, is `baize-sweep`.
TEST_F(StoredValues_, NoFlippedBitOfTheClosedStoreChangesAValueUnseen) {
    constexpr int sampled = 40;
    store_progress();
    const std::string store = *read_file(database);
    std::vector<std::size_t> bytes;
    // Zero bytes are passed over, so the sample is not spent on empty stretches of the database
    // pages.
    for (std::size_t at = 0; at < store.size(); ++at)
        if (store[at] != 0)
            bytes.push_back(at);
    // The fixed seed makes the generator give the same sequence on every run.
    std::mt19937 dice(24);
    std::ranges::shuffle(bytes, dice);
    // Without the minimum, a store with fewer candidates would have the list filled up with offset
    // 0.
    bytes.resize(std::min<std::size_t>(bytes.size(), sampled));
    // The lowest and the highest bit of a byte: 0x41 becomes 0x40 or 0xC1.
    const std::uint8_t masks[]{0x01, 0x80};

    const driver::SweepCounts counts = driver::sweep_store(folder, bytes, masks);
    EXPECT_THAT(counts.faults, testing::IsEmpty());
    // More than 20 flips have to be noticed, so a sweep in which nearly all of them go without
    // effect does not pass.
    EXPECT_GT(counts.set_aside, sampled / 2);
    // Each pair of byte and mask must end in one of the two outcomes; 40 bytes make 80 pairs.
    EXPECT_EQ(counts.unchanged + counts.set_aside, 2 * std::ssize(bytes));
}

} // namespace
