#pragma once

#include "framework/singletons.hpp"
#include "framework/stored.hpp"
#include "game/state/stored_numbers.hpp"

#include <gmpxx.h>

namespace game {

using BigInt = mpz_class;

/// A whole number that is not negative, kept in the stored preferences as decimal text of at most `digits`.
class StoredBig {
public:
    /// Every gain in play is an `int`: a thousand years of the largest one every second stays below 10^20, and the
    /// counters write powers of ten from 10^51 on. A longer text is damage.
    static constexpr std::size_t digits = 100;

    StoredBig(std::string key, std::string otherwise) : text_(std::move(key), std::move(otherwise)) {}

    BigInt get() const;
    static bool readable(std::string_view text);
    /// Less than 0 is stored as 0, and more than `digits` allow as the largest that they do.
    const StoredBig& operator=(const BigInt& value) const;
    const StoredBig& operator+=(const BigInt& change) const { return *this = BigInt(get() + change); }

private:
    StoredText text_;
};

/// The venue's stored values and record types, and the counters of the rating prompt.
class DefineData : public Singleton_<DefineData> {
public:
    /// A room of a save file. Each facility has its bonus, level, shown storage and output, and steps done and due.
    struct BallRoomStu {
        int Level = 0;
        int Aim = 0, AimLevel = 0, Aimmoney = 0, Aimoutmoney = 0, Aimnumerator = 0, Aimdenominator = 0;
        int Rotate = 0, RotateLevel = 0, Rotatemoney = 0, Rotateoutmoney = 0, Rotatenumerator = 0,
            Rotatedenominator = 0;
        int Power = 0, PowerLevel = 0, Powermoney = 0, Poweroutmoney = 0, Powernumerator = 0, Powerdenominator = 0;
        float Time = 0;
        int TimeLevel = 0, Timemoney = 0, Timeoutmoney = 0, Timenumerator = 0, Timedenominator = 0;

        bool operator==(const BallRoomStu&) const = default;
    };

    /// A row of the facility table.
    struct Facility {
        int OverallFacilityLevel, roomNumber, facilityLevel, progressOutput, progressIncreaseTimes;
        int increaseOutputPerTime, increaseCostPerTime, storage, upgradeCost, upgradeStorageIncrease;
        int upgradeRewardPlayerExperience, aimIncrease, rotationIncrease, strengthIncrease;
        double timeIncrease;
        int gold, Ticket;
    };
    struct Facilities {
        std::vector<Facility> facilities;
    };

    /// The part digit of a room-art code.
    enum class RoomArt { Companion = 1, CueRack, Background, Table };

    static constexpr int room_count = 10;
    static constexpr int levels_per_room = 3;
    static constexpr const char* BallRoomFile = "BallRoom"; ///< the real progress
    static constexpr const char* HallFileFile = "HallFile"; ///< what the lobby shows
    static constexpr int FirstSection = 3, SecondSection = 5, ThirdSection = 8, FourthSection = 7;
    static constexpr float Ballroomtime = 5; ///< seconds between two yields of bill

    BallRoomStu NowTempballRoomStu;
    std::vector<std::string> NameList; ///< of the rooms
    int chanageCommentTimes = 0;       ///< challenge wins since the last rating prompt
    bool isGoToGoogleComment = false;

    StoredInt PlayerRoomAim{"PlayerRoomAim", 4};
    StoredInt PlayerRoomRotate{"PlayerRoomRotate", 2};
    StoredInt PlayerRoomPower{"PlayerRoomPower", 1};
    StoredFloat PlayerRoomTime{stored_numbers::room_time, "0.3"};
    StoredBig GetSuperMoney{stored_numbers::bill, "50000"};          ///< the bill balance
    StoredBig TempSaveOutSuperMoney{stored_numbers::bill_made, "0"}; ///< made and not yet collected
    StoredBig StorageMax{stored_numbers::bill_storage, "40000"};
    StoredFloat OutSuperMoney{stored_numbers::bill_output, "20000"}; ///< an hour
    // By facility number: the steps of its level are all bought; it is finished in this room.
    StoredInt Toogle2ValueMax{"Toogle2ValueMax"}, Toogle3ValueMax{"Toogle3ValueMax"};
    StoredInt Toogle4ValueMax{"Toogle4ValueMax"}, Toogle5ValueMax{"Toogle5ValueMax"};
    StoredInt Toogle2AllMax{"Toogle2AllMax"}, Toogle3AllMax{"Toogle3AllMax"};
    StoredInt Toogle4AllMax{"Toogle4AllMax"}, Toogle5AllMax{"Toogle5AllMax"};
    StoredInt ShowSwitchBallRoomIndex{"ShowSwitchBallRoomIndex", 1};
    StoredInt NowRolepathIndex{"NowRolepathIndex", 1011};
    StoredInt IsOnClickMoneyBtn{"IsOnClickMoneyBtn", 1};
    StoredInt IsTodayComment{"IsTodayComment"};
    StoredInt isCommentSuccess{"isCommentSuccess"};

    /// Resets the rating prompt's count on a new date, and words the room names.
    void Init();
    /// Asks the table's screen for the rating prompt, within its limits.
    void ShowComment();

    static std::string FormatNumber(const BigInt& amount);
    static int RoomArtCode(int room, RoomArt part, int level);
    /// The resource path of a room-art code; empty for a code that is none.
    static std::string LoadTexturestr(int key);
};

} // namespace game
