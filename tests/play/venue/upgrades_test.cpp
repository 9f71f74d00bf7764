/*
 * Buys upgrades through the screens and checks them against totals kept separately from the
 * facility table. For the long run, build_level and take_new_room tap their way through while
 * adding to Expected what each tap should change, and expect_all compares the two after every
 * room. The other tests look at the edges: a balance that just pays or falls short, taps during
 * the level-up overlay, a game closed before its reward is seen, and which room the lobby takes
 * over.
 */
#include "game/state/room_rewards.hpp"
#include "play/venue/keeper.hpp"

namespace {

using namespace game;

/// What the facility table says that the player should have by now.
struct Expected {
    long long bills, gold;
    // The values given here are those of a venue with nothing bought, so the totals only hold if
    // counting starts before the first purchase.
    long storage = 40'000;
    int tickets, aim = 4, spin = 2, power = 1;
    float output = 20'000;
    double time = 0.3;

    // Takes the row of the level being left, not the one reached. Storage grows with every
    // facility, while the other four increases count only for the facility they belong to.
    void leave_level(int facility, const DefineData::Facility& row) {
        storage += row.upgradeStorageIncrease;
        aim += facility == FacilityAim ? row.aimIncrease : 0;
        spin += facility == FacilityRotate ? row.rotationIncrease : 0;
        power += facility == FacilityPower ? row.strengthIncrease : 0;
        time += facility == FacilityTime ? row.timeIncrease : 0;
    }
};

class VenueUpgrades : public testing::Test {
protected:
    void tap(std::string_view target) {
        play.dismiss_prompts();
        play("tap {}", target);
        play("wait 0.3");
    }
    void await_sequence() {
        play("wait 3");
        play.dismiss_prompts();
    }
    void open_page(int facility, bool in_window) {
        if (!in_window)
            return tap(play.quick_button(facility));
        // The large window stays open between facilities, so LevelBtn is tapped only when it is
        // not yet shown. The quick buttons need no such check, as each leads straight to its
        // facility.
        if (!play.shown("UpLevel"))
            tap("LevelBtn");
        tap(fmt::format("Toggle{}", facility));
    }
    void build_level(int room, int facility, int level, bool in_window) {
        const DefineData::Facility& row = play.row(room, level);
        open_page(facility, in_window);
        // Each tap buys one step, which costs bills and raises the output at once. The other
        // properties change only when the level is left.
        for (int step = 0; step < row.progressIncreaseTimes; ++step) {
            tap(in_window ? "UpLevelBtn" : "RoomLevelUpSmall.btn_levelUp");
            expected.bills -= row.increaseCostPerTime;
            expected.output += static_cast<float>(row.increaseOutputPerTime);
        }
        // The third level has no level-up: it ends with its last step, and its increases are added
        // in take_new_room. A tip may be open by now and would cover the next tap.
        if (level == 3)
            return play.shown("Tips") ? tap("Tips.SureBtn") : void();
        tap(in_window ? "UpLevelBtn" : "RoomLevelUpInfo.btn_levelUp");
        await_sequence();
        expected.bills -= row.upgradeCost;
        expected.leave_level(facility, row);
        // Costs and increases come from the row left, but the reward from the row reached: going
        // from level 1 to 2 pays the upgrade cost of row 1 and brings the gold and tickets of row
        // 2. There is a reward to take only where that gold is above zero.
        if (const DefineData::Facility& reached = play.row(room, level + 1); reached.gold > 0) {
            play.take_reward();
            expected.gold += reached.gold;
            expected.tickets += reached.Ticket;
        }
    }
    void take_new_room(int room) {
        await_sequence();
        tap("CongratulationsBR.btn_equipPro");
        // Completing a room is what grants the third-level increases of all four facilities, so
        // they are counted here together, from the room just left.
        for (const int facility : all_facilities)
            expected.leave_level(facility, play.row(room - 1, 3));
        // Room 2 brings 20,000 gold and 2 tickets, room 3 brings 30,000 and 3.
        expected.gold += 10'000 * room;
        expected.tickets += room;
        EXPECT_TRUE(GetDataByID::GetData(room).item->equipped());
        EXPECT_EQ(play.stored().ShowSwitchBallRoomIndex, room);
        EXPECT_EQ(play.text("BallRoom.ExpTextVauleObj"), "0.00%");
    }
    void expect_all() {
        EXPECT_EQ(play.bills(), expected.bills);
        EXPECT_EQ(play.gold(), expected.gold);
        EXPECT_EQ(state().myTicket, expected.tickets);
        EXPECT_EQ(play.stored().StorageMax.get(), expected.storage);
        EXPECT_EQ(play.stored().OutSuperMoney.get(), expected.output);
        EXPECT_EQ(play.stored().PlayerRoomAim, expected.aim);
        EXPECT_EQ(play.stored().PlayerRoomRotate, expected.spin);
        EXPECT_EQ(play.stored().PlayerRoomPower, expected.power);
        EXPECT_NEAR(play.stored().PlayerRoomTime.get(), expected.time, 1e-3);
    }
    // Members not named go back to their defaults, so this also resets storage, output and the
    // player's properties.
    void take_stock() { expected = {.bills = play.bills(), .gold = play.gold(), .tickets = state().myTicket}; }

    test::Keeper play;
    Expected expected{};
};

TEST_F(VenueUpgrades, AllTenRoomsFollowTheFacilityTable) {
    // The purse is filled before stock is taken, so the new balance is the starting point. It is
    // not filled again and has to last for all ten rooms.
    play.fill_purse();
    take_stock();
    play.open_venue();
    for (int room = 1; room <= 10; ++room) {
        SCOPED_TRACE(room);
        for (const int facility : all_facilities)
            for (int level = 1; level <= 3; ++level)
                build_level(room, facility, level, room % 2 == 0);
        // No room follows the tenth, so its third-level increases are never added, and expect_all
        // holds the game to that as well.
        if (room < 10)
            take_new_room(room + 1);
        expect_all();
    }
    EXPECT_TRUE(play.shown("UpLevel.MaxRoleObj"));
    EXPECT_EQ(play.text("BallRoom.ExpTextVauleObj"), "100.00%");
    EXPECT_TRUE((Item{AwardType::Table, 2}.owned() && Item{AwardType::Table, 6}.owned()));

    play("enter {}", static_cast<int>(GameModeRank));
    play("wait 1");
    const float line = state().m_nTotalLineLength, spin = state().m_fPlusSideToCueBallAngle;
    const float time = state().playerLimitTime;
    // With the venue's share set to zero and the properties worked out again, the difference is
    // what the venue contributed. Each point of aim adds 0.016 to the line, so the 4 points of a
    // new venue make 0.064.
    play.stored().PlayerRoomAim = 0;
    play.stored().PlayerRoomRotate = 0;
    play.stored().PlayerRoomTime = 0;
    state().InitPlayerProperty();
    EXPECT_NEAR(line - state().m_nTotalLineLength, expected.aim * 0.016, 1e-3);
    EXPECT_NEAR(spin - state().m_fPlusSideToCueBallAngle, expected.spin, 1e-3);
    EXPECT_NEAR(time - state().playerLimitTime, expected.time, 1e-3);
}

TEST_F(VenueUpgrades, AnExactBalancePaysAndAShortOneOffersAnHour) {
    // Exactly one step's price. The lobby's point shows while the step can be paid for, and the
    // venue's is gone once the balance is 0.
    play.set_bills(play.row(1, 1).increaseCostPerTime);
    EXPECT_TRUE(play.shown("HallPoint"));
    play.open_venue();
    tap(play.quick_button(FacilityAim));
    // Were the second tap counted, it would find no bills and open the tip that is ruled out
    // below.
    play.double_tap("RoomLevelUpSmall.btn_levelUp");
    play("wait 0.3");
    EXPECT_FALSE(play.shown("Tips")) << "the second tap came too soon to count";
    EXPECT_EQ(play.bills(), 0);
    EXPECT_FALSE(play.shown("BallRoomPoint"));

    // An hour's output includes the step just bought, so the offer is worth 20,000 plus that
    // step's increase.
    const long hour = 20'000 + play.row(1, 1).increaseOutputPerTime;
    // The offer costs 5 diamonds. With 4, neither balance changes; with 5, the diamonds go and the
    // hour's bills arrive.
    for (const auto& [diamonds, left, bills] : {std::tuple{4, 4, 0L}, {5, 0, hour}}) {
        state().myDiamond = diamonds;
        tap("RoomLevelUpSmall.btn_levelUp");
        tap("Tips.NotMoney");
        EXPECT_EQ(state().myDiamond, left);
        EXPECT_EQ(play.bills(), bills);
        // Accepting the offer brings bills only, and the step that fell short is not bought along
        // with it.
        EXPECT_EQ(Venue().record().Aimnumerator, 1);
    }
    EXPECT_TRUE(play.shown("BallRoomPoint"));
}

TEST_F(VenueUpgrades, TheOverlaySwallowsTapsAtOnce) {
    play.buy(FacilityAim, play.row(1, 1).progressIncreaseTimes);
    play.open_venue();
    tap(play.quick_button(FacilityAim));
    // Sent directly because the tap helper would wait 0.3 seconds, and the overlay has to block
    // from the first moment.
    play("tap RoomLevelUpInfo.btn_levelUp");
    play.dismiss_prompts();
    EXPECT_TRUE(play.fails("tap BallRoom/Back"));
    EXPECT_TRUE(play.fails("tap LevelBtn"));
}

TEST_F(VenueUpgrades, RewardsArePaidOnceWheneverTheGameIsClosed) {
    // The moments run from just after the tap to beyond the three seconds that await_sequence
    // allows, so the game is closed before, during and after the sequence. Each pass completes a
    // room, so the six use rooms 1 to 6.
    for (const double moment : {0.05, 1.0, 1.6, 2.1, 2.5, 3.2}) {
        SCOPED_TRACE(moment);
        const int room = Venue().room();
        const auto interrupt = [&](int facility, std::string_view button) {
            // Gold is compared across the restart, so it does not matter whether the reward was
            // paid before closing or on the next start, only that it was paid once.
            const long long before = play.gold();
            play.open_venue();
            tap(play.quick_button(facility));
            play("tap {}", button);
            play("wait {}", moment);
            play.start_again();
            return play.gold() - before;
        };
        play.buy(FacilityAim, play.row(room, 1).progressIncreaseTimes);
        const int level_gold = play.row(room, 2).gold;
        EXPECT_EQ(interrupt(FacilityAim, "RoomLevelUpInfo.btn_levelUp"), level_gold);
        EXPECT_EQ(Venue().record().AimLevel, 2);
        EXPECT_EQ(play.stored().Toogle2ValueMax, 0);

        // Dues are settled in here, before interrupt reads the gold, so only the bonus for the new
        // room is measured: 20,000 when room 1 is completed.
        play.nearly_finish_room();
        EXPECT_EQ(interrupt(FacilityTime, "RoomLevelUpSmall.btn_levelUp"), 10'000 * (room + 1));
        EXPECT_EQ(Venue().room(), room + 1);
        EXPECT_EQ(play.stored().Toogle2AllMax + play.stored().Toogle5AllMax, 0);
        EXPECT_TRUE(GetDataByID::GetData(room + 1).item->owned());
    }
}

TEST_F(VenueUpgrades, OnlyTheRoomOnShowBecomesTheLobbys) {
    // Reads the file itself, so it shows what has been stored and not what the screen displays.
    const auto lobby_room = [] { return JsonManager::Ins()->ReadJsonFile(DefineData::HallFileFile).at(0); };
    play.skip_to_room(3);
    play.open_venue();
    play.press("ShowBallRoomList");
    tap("room_2/picture");
    // The quick buttons are hidden while a room other than the current one is on show.
    EXPECT_FALSE(play.shown(play.quick_button(FacilityAim)));
    EXPECT_EQ(lobby_room().Level, 1) << "a preview stores nothing";
    tap("InNowBallRoomBtn");
    tap("SetBallRoom");
    EXPECT_EQ(lobby_room(), Venue().record());

    tap("room_2/picture");
    tap("SetBallRoom");
    EXPECT_TRUE(play.shown("room_2/showimage"));
    play("reveal room_4/picture");
    tap("room_4/picture");
    // Tapping a locked room leaves the name of the room that was already on show.
    EXPECT_EQ(play.text("LevelRoomText"), "Tea House") << "room 4 is locked";
    play.leave_venue();
    EXPECT_EQ(play.stored().NowRolepathIndex, 2013);
}

} // namespace
