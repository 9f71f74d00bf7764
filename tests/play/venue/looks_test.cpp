// Every screen of the venue, in each language and shape.
#include "game/venue/ball_room.hpp"
#include "play/venue/keeper.hpp"

namespace {

using namespace game;

class VenueLooks : public testing::TestWithParam<app::Options> {
protected:
    // Prompts are dismissed before the press, so that none catches it, and again after it, since
    // the press itself may earn experience and open one over the picture.
    void look(std::string_view button, const std::string& picture) {
        play.dismiss_prompts();
        play.press(button);
        play.dismiss_prompts();
        play.audit("venue_" + picture);
    }

    test::Keeper play{GetParam()};
};

TEST_P(VenueLooks, TheFirstRoom) {
    // Fills the bar of the first level, so that the quick button for this facility later opens the
    // level-up window and not the one for a single step.
    play.buy(FacilityRotate, play.row(1, 1).progressIncreaseTimes);
    // Above the 10,000 from which collecting brings up the offer to double.
    play.stored().TempSaveOutSuperMoney = 12'345;
    play.set_bills(0);
    look("BuddyOut", "double");
    play.press("DialogVideoBill.btn_close");
    play.audit("venue_lobby");
    play.open_venue();
    // Collecting has paid bills in since the last time, and the purchase below has to fall short.
    play.set_bills(0);
    look(play.quick_button(FacilityAim), "step");
    look("RoomLevelUpSmall.btn_levelUp", "short");
    play.press("Tips.CloseBtn");
    play.fill_purse();
    look(play.quick_button(FacilityRotate), "level");
    look("RoomLevelUpInfo.btn_levelUp", "overlay");
    play("wait 3");
    play.audit("venue_level_reward");
    play.take_reward();
    look("LevelBtn", "overview");
    for (const int facility : all_facilities)
        look(fmt::format("Toggle{}", facility), fmt::format("tab_{}", facility));
    look("RightMoveBtn", "carousel");
    look("RewardBox", "preview");
    play.press("Tips.SureBtn");
    play.press("UpLevel/Back");
    look("EyesBtn", "bare");
    play.press("OnClickBg");
    look("ExchangeBtn", "exchange");
}

TEST_P(VenueLooks, TheLastRooms) {
    play.skip_to_room(9);
    // Leaves one step on Toggle5, so the single press of UpLevelBtn below completes room 9 and
    // opens room 10.
    play.nearly_finish_room();
    play.open_venue();
    play.press("LevelBtn");
    look("Toggle2", "progress");
    play.press("Tips.SureBtn");
    play.press("Toggle5");
    play.press("UpLevelBtn");
    play("wait 3");
    play.dismiss_prompts();
    play.audit("venue_new_room");
    play.press("CongratulationsBR.btn_sureGet");
    play.press("ShowBallRoomList");
    look("room_2/picture", "list");
    play.press("HideBallRoomList");
    play.press("BackRoom");

    play.buy(FacilityTime, play.row(10, 1).progressIncreaseTimes);
    // Leaves Power one step short of its top level, which the press of btn_levelUp then completes.
    // Time has only its first bar filled, so Toggle5 shows a level-up that is due and Toggle4 a
    // finished facility.
    play.buy(FacilityPower, Venue::CalculateLevelSum(10, 0, 4) + 1);
    look(play.quick_button(FacilityTime), "level_late");
    play.press(play.quick_button(FacilityPower));
    look("RoomLevelUpSmall.btn_levelUp", "level_max");
    look("LevelBtn", "overview_late");
    look("Toggle5", "tab_due");
    look("Toggle4", "tab_max");
}

TEST(VenueRooms, EveryRoomHasItsArtAtEveryLevel) {
    test::Keeper play;
    play.open_venue();
    // Hides the controls, so that the pictures show the room itself.
    play.press("EyesBtn");
    for (int room = 1; room <= DefineData::room_count; ++room)
        for (int level = 1; level <= DefineData::levels_per_room; ++level) {
            // Draws the room with all four facilities at the given level without buying anything,
            // which lets one game go through every combination of room and level.
            BallRoom::Ins()->InitData(room, level, level, level, level, false);
            play("wait 0.1");
            play.audit(fmt::format("room_{:02}_{}", room, level));
        }
}

INSTANTIATE_TEST_SUITE_P(Looks, VenueLooks, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
