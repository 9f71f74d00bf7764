#include "game/venue/facilities.hpp"

#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/venue/dues.hpp"

namespace game {

namespace {

constexpr int top_level = DefineData::levels_per_room;

const DefineData::Facility& row_of(int room, int level) {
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
    return row().OverallFacilityLevel >= DefineData::room_count * top_level;
}

double Facility::increase() const {
    const DefineData::Facility& left = row();
    const std::array whole{left.aimIncrease, left.rotationIncrease, left.strengthIncrease};
    return number == FacilityTime ? left.timeIncrease : whole.at(static_cast<std::size_t>(index()));
}

float Facility::progress() const {
    return static_cast<float>(Venue::CalculateLevelSum(room, numerator, level)) /
           static_cast<float>(Venue::CalculateLevelSum(room, 0, top_level + 1));
}

void Facility::match_flags() const {
    denominator = row().progressIncreaseTimes;
    progress_full = numerator >= denominator;
    finished = numerator >= denominator && level >= top_level;
}

Venue::Venue() : ballroomdata(JsonManager::Ins()->ReadJsonFile(DefineData::BallRoomFile).at(0)) {}

Facility Venue::facility(int number) {
    using enum DefineData::RoomArt;
    DefineData::BallRoomStu& r = ballroomdata;
    const DefineData& stored = *DefineData::Ins();
    // clang-format off
    switch (number) {
    case FacilityAim:
        return {number, r.Level, Background, r.AimLevel, r.Aimmoney, r.Aimoutmoney, r.Aimnumerator,
                r.Aimdenominator, stored.Toogle2ValueMax, stored.Toogle2AllMax};
    case FacilityRotate:
        return {number, r.Level, Table, r.RotateLevel, r.Rotatemoney, r.Rotateoutmoney, r.Rotatenumerator,
                r.Rotatedenominator, stored.Toogle3ValueMax, stored.Toogle3AllMax};
    case FacilityPower:
        return {number, r.Level, CueRack, r.PowerLevel, r.Powermoney, r.Poweroutmoney, r.Powernumerator,
                r.Powerdenominator, stored.Toogle4ValueMax, stored.Toogle4AllMax};
    case FacilityTime:
        return {number, r.Level, Companion, r.TimeLevel, r.Timemoney, r.Timeoutmoney, r.Timenumerator,
                r.Timedenominator, stored.Toogle5ValueMax, stored.Toogle5AllMax};
    }
    // clang-format on
    throw std::out_of_range(fmt::format("there is no facility {}", number));
}

double Venue::bonus(int number) const {
    if (number == FacilityTime)
        return ballroomdata.Time;
    return number == FacilityAim      ? ballroomdata.Aim
           : number == FacilityRotate ? ballroomdata.Rotate
                                      : ballroomdata.Power;
}

float Venue::progress() {
    float sum = 0;
    for (const int number : all_facilities)
        sum += facility(number).progress();
    return sum / all_facilities.size();
}

bool Venue::in_last_rows() {
    return std::ranges::all_of(all_facilities, [this](int number) { return facility(number).in_last_row(); });
}

int Venue::CalculateLevelSum(int level, int numerator, int maxLevel) {
    for (int passed = 1; passed < maxLevel; ++passed)
        if (const auto* row = JsonManager::Ins()->GetFacilityData(level, passed))
            numerator += row->progressIncreaseTimes;
    return numerator;
}

BigInt Venue::hourly_output() {
    return BigInt(DefineData::Ins()->OutSuperMoney.get());
}

Venue::Purchase Venue::buy(int number) {
    const Facility bought = facility(number);
    bought.match_flags();
    if (bought.finished)
        return Purchase::Refused;
    if (IsBuyMoney(bought.price()))
        return Purchase::Short;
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
    facility.outmoney += gain;
    output = output + static_cast<float>(gain);
}

void Venue::level_up(const Facility& facility) {
    AddNextAttribute(facility);
    ++facility.level;
    facility.numerator = 0;
    if (const DefineData::Facility& reached = facility.row(); reached.gold > 0)
        VenueDues().owe_level_reward(reached.gold, reached.Ticket);
}

void Venue::AddNextAttribute(const Facility& facility) {
    const DefineData& stored = *DefineData::Ins();
    const DefineData::Facility& left = facility.row();
    const auto raise = [&](int& value, const StoredInt& bonus) {
        value += static_cast<int>(facility.increase());
        bonus += static_cast<int>(facility.increase());
    };
    if (facility.number == FacilityAim)
        raise(ballroomdata.Aim, stored.PlayerRoomAim);
    else if (facility.number == FacilityRotate)
        raise(ballroomdata.Rotate, stored.PlayerRoomRotate);
    else if (facility.number == FacilityPower)
        raise(ballroomdata.Power, stored.PlayerRoomPower);
    else
        stored.PlayerRoomTime = ballroomdata.Time += static_cast<float>(left.timeIncrease);
    facility.money += left.upgradeStorageIncrease;
    stored.StorageMax += left.upgradeStorageIncrease;
    AddPlayerExp(left.upgradeRewardPlayerExperience);
}

bool Venue::GetAllMax() {
    const auto unfinished = [this](int number) { return facility(number).finished == 0; };
    if (in_last_rows() || std::ranges::any_of(all_facilities, unfinished))
        return false;
    for (const int number : all_facilities)
        AddNextAttribute(facility(number));
    SetNewNextData(room() + 1);
    VenueDues().owe_room_reward(room());
    return true;
}

void Venue::SetNewNextData(int Level) {
    const DefineData& stored = *DefineData::Ins();
    const DefineData::Facility& first = row_of(Level, 1);
    ballroomdata.Level = Level;
    ballroomdata.Aim = stored.PlayerRoomAim;
    ballroomdata.Rotate = stored.PlayerRoomRotate;
    ballroomdata.Power = stored.PlayerRoomPower;
    ballroomdata.Time = stored.PlayerRoomTime;
    for (const int number : all_facilities) {
        const Facility fresh = facility(number);
        fresh.level = first.facilityLevel;
        fresh.money = first.storage;
        fresh.outmoney = first.progressOutput;
        fresh.numerator = 0;
        fresh.match_flags();
    }
    SaveData();
}

void Venue::SaveData() const {
    JsonManager::Ins()->SaveJsonBall({ballroomdata}, DefineData::BallRoomFile);
}

} // namespace game
