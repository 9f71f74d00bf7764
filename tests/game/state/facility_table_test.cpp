/*
 * Feeds one-row facility tables as JSON text to JsonManager, checks the values read, and then
 * spoils the storage column in four ways that must be refused.
 */
#include "engine/core/json.hpp"
#include "game/state/json_manager.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Json;
using game::JsonManager;

Json good_row() {
    Json row;
    for (const char* name :
         {"OverallFacilityLevel", "roomNumber", "facilityLevel", "progressOutput", "progressIncreaseTimes",
          "increaseOutputPerTime", "increaseCostPerTime", "storage", "upgradeCost", "upgradeStorageIncrease",
          "upgradeRewardPlayerExperience", "aimIncrease", "rotationIncrease", "strengthIncrease", "gold", "Ticket"})
        row[name] = 2;
    // A fraction, unlike the counts above: a reader that cut it to an integer would fail the check
    // on timeIncrease.
    row["timeIncrease"] = 0.5;
    return row;
}

std::string table_of(const Json& row) {
    return engine::json_text(Json{{"facilities", Json::array({row})}});
}

TEST(FacilityTable, ReadsItsRowsAndRefusesANumberThatNoCountHolds) {
    const auto read = JsonManager::read_facility_table(table_of(good_row()));
    ASSERT_EQ(read.facilities.size(), 1u);
    EXPECT_EQ(read.facilities[0].storage, 2);
    EXPECT_EQ(read.facilities[0].timeIncrease, 0.5);
    // A fraction, a number far past the integer types, 2 to the 40th, which a 32-bit int cannot
    // hold, and a number written as text.
    for (const Json& bad : {Json(2.5), Json(1e300), Json(1LL << 40), Json("2")}) {
        SCOPED_TRACE(bad.dump());
        Json row = good_row();
        row["storage"] = bad;
        EXPECT_THROW(JsonManager::read_facility_table(table_of(row)), std::exception);
    }
}

} // namespace
