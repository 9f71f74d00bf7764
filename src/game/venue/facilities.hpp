#pragma once

#include "game/state/define_data.hpp"

#include <array>

/// The rules of upgrading the venue. Nothing here knows a screen.
namespace game {

/// A facility's number. Its quick button's index is 2 less.
enum FacilityToggle : int { FacilityAim = 2, FacilityRotate, FacilityPower, FacilityTime };
inline constexpr std::array all_facilities{FacilityAim, FacilityRotate, FacilityPower, FacilityTime};

inline bool is_facility(int number) {
    return number >= FacilityAim && number <= FacilityTime;
}

/// One facility of a `Venue`, which it must not outlive: its fields of the record, its flags and its row of the table.
struct Facility {
    int number;
    int room;
    DefineData::RoomArt art;
    int &level, &money, &outmoney, &numerator, &denominator;
    const StoredInt &progress_full, &finished;

    int index() const { return number - FacilityAim; }
    const DefineData::Facility& row() const;
    /// None at the top level.
    const DefineData::Facility* next_row() const;
    int art_code() const { return DefineData::RoomArtCode(room, art, level); }
    bool in_last_row() const;
    /// Of what comes next: a step or the level-up.
    int price() const { return progress_full ? row().upgradeCost : row().increaseCostPerTime; }
    /// What the level-up adds to its bonus.
    double increase() const;
    /// In this room, from 0 to 1.
    float progress() const;
    /// Sets the denominator and both flags from the record.
    void match_flags() const;
};

/// The record of the room being built, as it is saved now, and what can be bought for it.
class Venue {
public:
    enum class Purchase { Short, Refused, Step, LevelUp };

    Venue();

    const DefineData::BallRoomStu& record() const { return ballroomdata; }
    int room() const { return ballroomdata.Level; }
    Facility facility(int number);
    double bonus(int number) const;
    float progress();
    bool in_last_rows();

    /// Pays for the facility's next step, or for its level-up when that is due, and saves.
    Purchase buy(int number);
    /// When all four facilities are finished and there is a next room, starts that one.
    bool GetAllMax();

    /// The steps of a room that a facility has behind it.
    static int CalculateLevelSum(int level, int numerator, int maxLevel);
    static float CalculatePercentage(float numerator, float denominator) { return numerator / denominator * 100; }
    /// The whole bills of an hour.
    static BigInt hourly_output();

private:
    static bool IsBuyMoney(int money);
    static void AddPlayerExp(int exp);
    void step(const Facility& facility);
    void level_up(const Facility& facility);
    /// What leaving its level brings.
    void AddNextAttribute(const Facility& facility);
    void SetNewNextData(int Level);
    void SaveData() const;

    DefineData::BallRoomStu ballroomdata;
};

} // namespace game
