/*
 * Lets a separate process buy upgrades by script, kills it at a varying moment, and reopens its
 * data folder to see whether the saved parts agree. books_of works out from the record alone what
 * must have been spent and earned, and the test compares that with the change in the balances.
 * Each round plays on from the data the last one left, so damage from any kill would carry through
 * to the later checks.
 */
#include "play/venue/keeper.hpp"
#include "support/killing.hpp"

#include <random>

namespace {

using namespace game;
namespace fs = std::filesystem;

constexpr const char* noon = "2026-06-01 12:00:00";

/// Taps whatever buys something or lets the buying go on. What is not on the screen just fails.
std::string upgrading_script() {
    std::string script = "until HallUIManager\nwait 1\ntap HallUIManager.btnBilliardRoom\nwait 1.4\n";
    for (int round = 0; round < 200; ++round) {
        // Each facility gets two rounds running: rounds 0 and 1 use the first, 2 and 3 the second,
        // and round 8 returns to the first.
        script += fmt::format("tap {}\nwait 0.3\n", test::Keeper::quick_button(all_facilities.at(round / 2 % 4)));
        for (const char* button : {"RoomLevelUpSmall.btn_levelUp", "RoomLevelUpInfo.btn_levelUp", "Tips.SureBtn",
                                   "GetReward.btn_anywhere", "CongratulationsBR.btn_equipPro"})
            script += fmt::format("tap {}\nwait 0.3\n", button);
    }
    return script;
}

/// What the record says has been spent in bills and earned in gold.
std::pair<long long, long long> books_of(Venue& venue) {
    long long spent = 0, earned = 0;
    for (int room = 1; room <= venue.room(); ++room) {
        // Each room after the first paid its bonus on being reached, so a player in room 3 has had
        // 20,000 + 30,000.
        earned += room > 1 ? 10'000 * room : 0;
        for (const int number : all_facilities) {
            const Facility facility = venue.facility(number);
            const bool current = room == venue.room();
            // Rooms already left count as built to the top level, and the current one only as far
            // as the record says.
            const int top = current ? facility.level : DefineData::levels_per_room;
            for (int level = 1; level <= top; ++level) {
                const auto& row = test::Keeper::row(room, level);
                const int steps = current && level == top ? facility.numerator : row.progressIncreaseTimes;
                // The upgrade cost is paid on leaving a level, so the top one adds none. A
                // facility at level 2 with numerator 3 has cost all of level 1's steps, its
                // upgrade and three steps of level 2, and has earned level 2's gold.
                spent += steps * row.increaseCostPerTime + (level < top ? row.upgradeCost : 0);
                earned += level > 1 ? row.gold : 0;
            }
        }
    }
    return {spent, earned};
}

TEST(VenueKilled, TheRecordTheFlagsAndTheBalancesStillAgree) {
    const engine::TemporaryFolder folder;
    const fs::path script = folder.path() / "script";
    engine::replace_file(script, upgrading_script());
    const app::Options options{.data_dir = folder.path() / "data", .now = noon};
    std::optional<test::Keeper> play(std::in_place, options);
    play->fill_purse();
    const long long bills = play->bills(), gold = play->gold();

    std::mt19937 dice(1);
    for (int kills = 0, count = test::kills_of_each_kind(12); kills < count; ++kills) {
        // The game here is closed before the other process opens the same folder, and opened again
        // only after the kill.
        play.reset();
        test::play_and_kill(script, options.data_dir, noon, 100 + dice() % 200,
                            std::chrono::microseconds(dice() % 5000));
        play.emplace(options);
        Venue venue;
        const auto [spent, earned] = books_of(venue);
        ASSERT_EQ(play->bills(), bills - spent) << kills;
        ASSERT_EQ(play->gold(), gold + earned) << kills;
        for (const int number : all_facilities) {
            const Facility facility = venue.facility(number);
            const bool full = facility.numerator == facility.row().progressIncreaseTimes;
            // A full bar is marked by either flag: below the top level it waits for the level-up,
            // at the top the facility is finished.
            EXPECT_EQ(facility.progress_full || facility.finished, full);
            EXPECT_EQ(facility.finished.get(), full && facility.level == DefineData::levels_per_room);
        }
    }
    // Guards against kills so early that hardly anything was bought and the checks above proved
    // little.
    EXPECT_GT(Venue().room(), 1);
    const int room = Venue().room();
    for (const int facility : all_facilities)
        play->finish_facility(facility);
    Venue().GetAllMax();
    EXPECT_EQ(Venue().room(), std::min(room + 1, DefineData::room_count)) << "the room still completes";
}

} // namespace
