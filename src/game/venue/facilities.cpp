/*
 * Sells steps and level-ups for the facilities of the room being built, and opens the next room
 * once all of them are finished. A Venue loads its own copy of the saved record, and the Facility
 * values it hands out refer into that copy, so they must not outlive it. Changes to the record
 * last only once SaveData writes them, whereas flags, totals and balance in DefineData are changed
 * directly. A purchase goes through buy; GetAllMax is then asked whether the room is complete.
 */
#include "game/venue/facilities.hpp"

#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/venue/dues.hpp"

namespace game {

namespace {

constexpr int top_level = DefineData::levels_per_room;

using Record = DefineData::BallRoomStu;
using RecordField = int Record::*;
using StoredFlag = StoredInt DefineData::*;

/// Where a facility keeps its part of the record, its flags and, but for time, its bonus.
struct FacilityFields {
    DefineData::RoomArt art;
    RecordField level, money, outmoney, numerator, denominator;
    StoredFlag progress_full, finished;
    // Both bonus members are null for time, whose bonus is the record's Time and no int. Code that
    // uses them has to branch on FacilityTime first.
    RecordField bonus;
    StoredInt DefineData::*player_bonus;
};

using Art = DefineData::RoomArt;
// clang-format off
constexpr std::array<FacilityFields, all_facilities.size()> fields_by_index{{
    {Art::Background, &Record::AimLevel, &Record::Aimmoney, &Record::Aimoutmoney, &Record::Aimnumerator,
     &Record::Aimdenominator, &DefineData::Toogle2ValueMax, &DefineData::Toogle2AllMax,
     &Record::Aim, &DefineData::PlayerRoomAim},
    {Art::Table, &Record::RotateLevel, &Record::Rotatemoney, &Record::Rotateoutmoney, &Record::Rotatenumerator,
     &Record::Rotatedenominator, &DefineData::Toogle3ValueMax, &DefineData::Toogle3AllMax,
     &Record::Rotate, &DefineData::PlayerRoomRotate},
    {Art::CueRack, &Record::PowerLevel, &Record::Powermoney, &Record::Poweroutmoney, &Record::Powernumerator,
     &Record::Powerdenominator, &DefineData::Toogle4ValueMax, &DefineData::Toogle4AllMax,
     &Record::Power, &DefineData::PlayerRoomPower},
    {Art::Companion, &Record::TimeLevel, &Record::Timemoney, &Record::Timeoutmoney, &Record::Timenumerator,
     &Record::Timedenominator, &DefineData::Toogle5ValueMax, &DefineData::Toogle5AllMax,
     nullptr, nullptr},
}};
// clang-format on

const FacilityFields& fields_of(int number) {
    if (!is_facility(number))
        throw std::out_of_range(fmt::format("there is no facility {}", number));
    // The table is ordered by facility number, starting with FacilityAim at index 0; reordering
    // either one alone would mix up the facilities.
    return fields_by_index.at(static_cast<std::size_t>(number - FacilityAim));
}

const DefineData::Facility& row_of(int room, int level) {
    // For rows that must exist: a gap in the table throws here, while next_row returns null for
    // it.
    if (const auto* row = JsonManager::Ins()->GetFacilityData(room, level))
        return *row;
    throw std::out_of_range(fmt::format("the facility table has no row for room {}, level {}", room, level));
}

} // namespace

const DefineData::Facility& Facility::row() const {
    return row_of(room, level);
}

const DefineData::Facility* Facility::next_row() const {
    return JsonManager::Ins()->GetFacilityData(room, level + 1);
}

bool Facility::in_last_row() const {
    // The overall level keeps counting across rooms, so it is compared with rooms times levels: 5
    // rooms of 4 levels would end at 20.
    return row().OverallFacilityLevel >= DefineData::room_count * top_level;
}

double Facility::increase() const {
    const DefineData::Facility& left = row();
    // Listed in the order of the facility index; time is kept out and handled by number.
    const std::array whole{left.aimIncrease, left.rotationIncrease, left.strengthIncrease};
    return number == FacilityTime ? left.timeIncrease : whole.at(static_cast<std::size_t>(index()));
}

float Facility::progress() const {
    // Steps taken over all steps of the room. If three levels needed 2, 3 and 5 steps, level 2
    // with 1 step done would give (2 + 1) / 10 = 0.3. The upper bound is exclusive, hence the + 1
    // for the whole room.
    return static_cast<float>(Venue::CalculateLevelSum(room, numerator, level)) /
           static_cast<float>(Venue::CalculateLevelSum(room, 0, top_level + 1));
}

void Facility::match_flags() const {
    // The step count comes from the row of the current level, so this has to run after any change
    // of level or numerator. Full progress below the top level makes the next purchase a level-up;
    // at the top level it means finished.
    denominator = row().progressIncreaseTimes;
    progress_full = numerator >= denominator;
    finished = numerator >= denominator && level >= top_level;
}

Venue::Venue() : ballroomdata(JsonManager::Ins()->ReadJsonFile(DefineData::BallRoomFile).at(0)) {}

Facility Venue::facility(int number) {
    const FacilityFields& f = fields_of(number);
    Record& r = ballroomdata;
    const DefineData& stored = *DefineData::Ins();
    // clang-format off
    return {number, r.Level, f.art, r.*f.level, r.*f.money, r.*f.outmoney, r.*f.numerator, r.*f.denominator,
            stored.*f.progress_full, stored.*f.finished};
    // clang-format on
}

double Venue::bonus(int number) const {
    if (number == FacilityTime)
        return ballroomdata.Time;
    return ballroomdata.*fields_of(number).bonus;
}

float Venue::progress() {
    float sum = 0;
    for (const int number : all_facilities)
        sum += facility(number).progress();
    // Each facility weighs the same, however many steps its levels have.
    return sum / all_facilities.size();
}

bool Venue::in_last_rows() {
    return std::ranges::all_of(all_facilities, [this](int number) { return facility(number).in_last_row(); });
}

int Venue::CalculateLevelSum(int level, int numerator, int maxLevel) {
    // Adds the steps of the levels already passed to those done in the current one. A level
    // without a row adds nothing.
    for (int passed = 1; passed < maxLevel; ++passed)
        if (const auto* row = JsonManager::Ins()->GetFacilityData(level, passed))
            numerator += row->progressIncreaseTimes;
    return numerator;
}

BigInt Venue::hourly_output() {
    // The output is stored as a float; the conversion drops its fraction.
    return BigInt(DefineData::Ins()->OutSuperMoney.get());
}

Venue::Purchase Venue::buy(int number) {
    const Facility bought = facility(number);
    // Brings the stored flags in line with the record before they decide anything.
    bought.match_flags();
    if (bought.finished)
        return Purchase::Refused;
    // This call also takes the money, so it comes after the refusal: a finished facility costs
    // nothing.
    if (IsBuyMoney(bought.price()))
        return Purchase::Short;
    // Remembered because the purchase changes the flag. With 3 steps to a level, three purchases
    // are steps and the fourth is the level-up, which sets the count back to 0.
    const bool level_due = bought.progress_full;
    level_due ? level_up(bought) : step(bought);
    bought.match_flags();
    SaveData();
    return level_due ? Purchase::LevelUp : Purchase::Step;
}

/// True when the balance is short; otherwise the price is paid.
bool Venue::IsBuyMoney(int money) {
    const StoredBig& balance = DefineData::Ins()->GetSuperMoney;
    if (balance.get() < money)
        return true;
    play_sound(Sound::BallUpLevelBtn);
    balance += -money;
    return false;
}

void Venue::AddPlayerExp(int exp) {
    if (exp != 0)
        grant(AwardType::exp, exp);
}

void Venue::step(const Facility& facility) {
    const int gain = facility.row().increaseOutputPerTime;
    const StoredFloat& output = DefineData::Ins()->OutSuperMoney;
    ++facility.numerator;
    // The facility's own output and the total hourly output grow by the same gain and have to stay
    // in step.
    facility.outmoney += gain;
    output = output + static_cast<float>(gain);
}

void Venue::level_up(const Facility& facility) {
    // Must run before the level rises, because it credits the row of the level being left. The
    // reward below belongs to the row reached.
    AddNextAttribute(facility);
    ++facility.level;
    facility.numerator = 0;
    if (const DefineData::Facility& reached = facility.row(); reached.gold > 0)
        VenueDues().owe_level_reward(reached.gold, reached.Ticket);
}

void Venue::AddNextAttribute(const Facility& facility) {
    const DefineData& stored = *DefineData::Ins();
    const DefineData::Facility& left = facility.row();
    if (facility.number == FacilityTime) {
        // The player's total is set to the record's new sum, so for time the two are equal
        // afterwards.
        stored.PlayerRoomTime = ballroomdata.Time += static_cast<float>(left.timeIncrease);
    } else {
        const FacilityFields& fields = fields_of(facility.number);
        // The record and the player's total both receive the whole part: an increase of 2.5 adds 2
        // to each.
        ballroomdata.*fields.bonus += static_cast<int>(facility.increase());
        stored.*fields.player_bonus += static_cast<int>(facility.increase());
    }
    facility.money += left.upgradeStorageIncrease;
    stored.StorageMax += left.upgradeStorageIncrease;
    AddPlayerExp(left.upgradeRewardPlayerExperience);
}

bool Venue::GetAllMax() {
    const auto unfinished = [this](int number) { return facility(number).finished == 0; };
    // In the last rows of the last room there is no next room to open, so the answer stays false
    // even when everything is finished.
    if (in_last_rows() || std::ranges::any_of(all_facilities, unfinished))
        return false;
    // A level-up credits the level it leaves, so the top level of each facility has not been
    // credited yet. This has to happen before the record is reset for the next room.
    for (const int number : all_facilities)
        AddNextAttribute(facility(number));
    SetNewNextData(room() + 1);
    // room() already gives the new number here, so the reward is booked under the room just
    // opened.
    VenueDues().owe_room_reward(room());
    return true;
}

void Venue::SetNewNextData(int Level) {
    const DefineData& stored = *DefineData::Ins();
    // Looked up first, so that a missing row throws before this method has touched the record.
    const DefineData::Facility& first = row_of(Level, 1);
    ballroomdata.Level = Level;
    // The bonuses carry over from the player's totals, while levels, storage and output start
    // again from the first row.
    ballroomdata.Aim = stored.PlayerRoomAim;
    ballroomdata.Rotate = stored.PlayerRoomRotate;
    ballroomdata.Power = stored.PlayerRoomPower;
    ballroomdata.Time = stored.PlayerRoomTime;
    for (const int number : all_facilities) {
        // Taken after Level has been set, so that its rows are those of the new room.
        const Facility fresh = facility(number);
        fresh.level = first.facilityLevel;
        fresh.money = first.storage;
        fresh.outmoney = first.progressOutput;
        fresh.numerator = 0;
        // Recomputes the step count and the flags, which still describe the finished room.
        fresh.match_flags();
    }
    SaveData();
}

void Venue::SaveData() const {
    // Saved as a list of one record, matching the constructor, which reads the first entry.
    JsonManager::Ins()->SaveJsonBall({ballroomdata}, DefineData::BallRoomFile);
}

} // namespace game
