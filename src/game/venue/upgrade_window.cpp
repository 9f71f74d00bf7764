/*
 * Fills the upgrade window and answers its buttons. Clicks pass through BtnsFun or ToggObjFun;
 * opening a facility's tab leads to InitToggleData, which stores the tab's number, takes a new
 * Venue and fills the grid, the price, the reward box and the carousel from it. Those steps read
 * RoomToogleNum and ballroomdata, so both have to be set before them. An upgrade ends by closing
 * the window or by running InitToggleData again for the same tab. Between refills the frame hook
 * keeps the two totals and the red dots current.
 */
#include "game/venue/upgrade_window.hpp"

#include "engine/core/text_format.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/string_switch.hpp"
#include "game/venue/ball_room.hpp"
#include "game/venue/red_dots.hpp"

namespace game {

REGISTER_BEHAVIOUR(UpLevel);

void UpLevel::RegisterInstance() {
    Singleton_::RegisterInstance();
    // The handlers keep a copy of the pointer, which stays good because it points to a string
    // literal; a reference to the loop variable would dangle.
    for (const char* name : {"Back", "UpLevelBtn", "LeftMoveBtn", "RightMoveBtn", "RewardBox"})
        object().at<ui::Button>(name).on_click(this, [this, name] { BtnsFun(name); });
    // The number in a toggle's name is the one its handler receives, so names and tab numbers have
    // to stay in step.
    for (int tab = overview_tab; tab <= FacilityTime; ++tab)
        ToggleObj->at<ui::Button>(fmt::format("Toggle{}", tab)).on_click(this, [this, tab] { ToggObjFun(tab); });
    ToggObjFun(overview_tab);
    fit_to_long_screen(*PanelObj);
}

void UpLevel::on_frame() {
    const DefineData& stored = *DefineData::Ins();
    AllShowObj->at<ui::Text>("T52").set_text(bonus_text(stored.OutSuperMoney) + text_of("100225"));
    AllShowObj->at<ui::Text>("T62").set_text(stored.StorageMax.get().get_str());
    UpdateRedPoint();
}

// The five buttons share one guard, so a click on one soon after a click on another is dropped
// too. The last branch takes whatever name is left: a new button without a branch of its own would
// move the carousel to the right.
void UpLevel::BtnsFun(const std::string& name) {
    if (!guard_.admits())
        return;
    if (name == "Back")
        object().destroy();
    else if (name == "UpLevelBtn")
        UpLevelFun();
    else if (name == "RewardBox")
        ShowReared();
    else
        name == "LeftMoveBtn" ? LeftMoveFun() : RightMoveFun();
}

void UpLevel::ToggObjFun(int tab) {
    // Tabs do not pass the click guard; they wait for the carousel instead, so that its pictures
    // are not exchanged in the middle of a slide.
    if (moving_.playing())
        return;
    mark_tab(tab);
    AllShowObj.set_active(tab == overview_tab);
    RighObj.set_active(tab != overview_tab);
    tab == overview_tab ? fill_overview() : InitToggleData(tab);
}

// The chosen tab stops taking clicks, which keeps a second click from refilling the panel that is
// already open.
void UpLevel::mark_tab(int chosen) {
    for (int tab = overview_tab; tab <= FacilityTime; ++tab) {
        const SceneObject& button = ToggleObj->at(fmt::format("Toggle{}", tab));
        button.need<ui::Button>().set_interactable(tab != chosen);
        button.at<ui::Text>("Label").colour = StringSwitch::HexToColor(tab == chosen ? "7B3F28" : "D6C2F0");
    }
}

void UpLevel::fill_overview() {
    const DefineData& stored = *DefineData::Ins();
    // Room 2 gives the sprite code 30002.
    const int room = ballroomdata.room();
    AllShowObj->at<ui::Image>("ScaleImagebg")
        .set_sprite(DefineData::LoadTexturestr(std::stoi(fmt::format("3000{}", room))));
    // Rooms count from 1 and NameList from 0, so room 1 takes entry 0.
    UpNodeObj->at<ui::Text>("LevelRoomText")
        .set_text(text_of("100193") + "-" + stored.NameList.at(static_cast<std::size_t>(room - 1)));
    // The order has to follow Facility::index(), which picks the entry in the loop below.
    const double bonuses[] = {static_cast<double>(stored.PlayerRoomAim), static_cast<double>(stored.PlayerRoomRotate),
                              static_cast<double>(stored.PlayerRoomPower), stored.PlayerRoomTime.get()};
    for (const int number : all_facilities) {
        const Facility facility = ballroomdata.facility(number);
        const int line = facility.index() + 1;
        AllShowObj->at<ui::Text>(fmt::format("TT{}2", line)).set_number(facility.row().OverallFacilityLevel);
        AllShowObj->at<ui::Text>(fmt::format("T{}2", line)).set_text(bonus_text(bonuses[facility.index()]));
    }
}

void UpLevel::InitToggleData(int Toogle) {
    RoomToogleNum = Toogle;
    // The number can be overview_tab when updateBtnfun is called before a facility's tab was
    // opened.
    if (!is_facility(Toogle))
        return;
    // Replaced before the facility is taken from it, so that a refill after an upgrade does not
    // show the figures from before.
    ballroomdata = Venue();
    const Facility facility = ballroomdata.facility(Toogle);
    facility.match_flags();
    // MaxFun leaves these two the other way round, so they are put back for the next tab.
    ReadyRoleObj.set_active(true);
    MaxRoleObj.set_active(false);
    fill_grid(facility);
    fill_price(facility);
    SetUplevelReared(facility);
    // Here the teaser takes the place of grid and carousel, so the tips, the level pictures and
    // MoveIndex are left alone.
    if (facility.finished && facility.in_last_row())
        return MaxFun();
    if (facility.finished)
        ShowTips(std::to_string(Toogle));
    // Pictures count from 0 and levels from 1: Plyaer0 shows level 1.
    for (int index = 0; index < DefineData::levels_per_room; ++index)
        picture(index).LoadLead(DefineData::RoomArtCode(facility.room, facility.art, index + 1));
    SetObjectLevelPos(facility.level);
}

// Full progress shows the bonus, the storage and, if it is above 0, the experience; short of that,
// the output row stands in for them. The room row shows in both cases.
void UpLevel::fill_grid(const Facility& facility) {
    constexpr int first_bonus_name = 100215;
    const DefineData::Facility& row = facility.row();
    const bool level_due = facility.progress_full;
    const int experience = row.upgradeRewardPlayerExperience;
    ReadyRoleObj->at<ui::Text>("T11").set_text(text_of(first_bonus_name + facility.index()));
    fill_row(RoomRow, true, facility.room, facility.finished ? 1 : 0);
    fill_row(BonusRow, level_due, ballroomdata.bonus(facility.number), facility.increase());
    fill_row(StorageRow, level_due, facility.money, row.upgradeStorageIncrease);
    fill_row(OutputRow, !level_due, facility.outmoney, row.increaseOutputPerTime);
    fill_row(ExperienceRow, level_due && experience > 0, state().m_nMyAccountExp, experience);
}

// The row's number begins the texts' names: BonusRow is 1 and fills T12 and T13. With 1.5 now and
// a gain of 0.25, they read "1.5+0.25" and "1.75"; without a gain, both show the present value.
void UpLevel::fill_row(GridRow row, bool shown, double now, double gain) {
    auto& before = ReadyRoleObj->at<ui::Text>(fmt::format("T{}2", static_cast<int>(row)));
    auto& after = ReadyRoleObj->at<ui::Text>(fmt::format("T{}3", static_cast<int>(row)));
    // Hiding the parent takes along whatever else hangs under it. The texts are filled even when
    // hidden.
    before.object().parent()->set_active(shown);
    gain == 0 ? before.set_text(bonus_text(now)) : show_gain(before, now, gain, gain_colour);
    // The time bonus keeps two decimals, so 2.5 reads 2.50, where bonus_text would drop the zero.
    const bool in_seconds = row == BonusRow && RoomToogleNum == FacilityTime;
    after.set_text(in_seconds ? fmt::format("{:.2f}", now + gain) : bonus_text(now + gain));
}

void UpLevel::fill_price(const Facility& facility) {
    const SceneObject& block = *MoneyShowObj;
    // MaxFun hides this text again for the last row, so it has to run after this method.
    RighObj->at("MaxAllText").set_active(facility.finished);
    MoneyShowObj.set_active(!facility.finished);
    SetToggleActive(facility.progress_full);
    block.at("ExpObj").set_active(!facility.progress_full);
    block.at<ui::Text>("UpLevelBtnText").set_text_id(facility.progress_full ? "100226" : "100212");
    block.at<ui::Text>("MoneyNum").set_number(facility.price());
    block.at<ui::Text>("ExpTextVaule").set_text(fmt::format("{}/{}", facility.numerator, facility.denominator));
    // Cast before dividing, so that 30 of 40 fills 0.75 of the bar; whole numbers would give 0.
    SetLoading(block.at<ui::Image>("Fill"),
               static_cast<float>(facility.numerator) / static_cast<float>(facility.denominator));
}

// With no next row the box is hidden and its text stays as it was. A next row without gold hides
// the box too.
void UpLevel::SetUplevelReared(const Facility& facility) {
    const DefineData::Facility* next = facility.next_row();
    Rewarbox.set_active(next && next->gold > 0);
    if (next)
        Rewarbox->at<ui::Text>("RewardBoxText")
            .set_text(engine::format_text(text_of("100227"), next->OverallFacilityLevel));
}

void UpLevel::UpLevelFun() {
    if (BallRoom::Ins()->UpLevelFun(RoomToogleNum, object()))
        object().destroy();
    else
        InitToggleData(RoomToogleNum);
}

void UpLevel::MaxFun() {
    ReadyRoleObj.set_active(false);
    RighObj->at("MaxAllText").set_active(false);
    MaxRoleObj.set_active(true);
    MaxRoleObj->at<FacilityPicture>("Plyaer").LoadLead(FacilityPicture::room_teaser);
}

FacilityPicture& UpLevel::picture(int index) const {
    return MovePosObj->at<FacilityPicture>(fmt::format("Plyaer{}", index));
}

void UpLevel::SetObjectLevelPos(int level) {
    // A slide still running would go on moving the strip after the jump. Level 3 then gives
    // MoveIndex 2 and an x of -2000.
    moving_.kill();
    MoveIndex = level - 1;
    MovePosObj->set_local_x(-moveDistance * static_cast<float>(MoveIndex));
    show_level_in_view();
}

void UpLevel::show_level_in_view() {
    // Levels run on through the rooms: the first level of room 2 is levels_per_room + 1.
    const int overall = (ballroomdata.room() - 1) * DefineData::levels_per_room + MoveIndex + 1;
    ReadyRoleObj->at<ui::Text>("LeftLevelText").set_text(level_text(overall));
}

void UpLevel::move_carousel(int by) {
    // A step during a slide or past either end is dropped before MoveIndex changes.
    if (moving_.playing() || MoveIndex + by < 0 || MoveIndex + by >= DefineData::levels_per_room)
        return;
    MoveIndex += by;
    log::info("移动开始");
    moving_ = tween::move_local(*MovePosObj, {-moveDistance * static_cast<float>(MoveIndex), 0, 0}, moveDuration)
                  .on_complete(this, [] { log::info("移动完成"); });
    // The arriving picture fades in over the same time as the slide.
    picture(MoveIndex).object().opacity = 0;
    tween::opacity(picture(MoveIndex).object(), 1, moveDuration);
    show_level_in_view();
}

void UpLevel::UpdateRedPoint() {
    const RedDataManager& dots = *RedDataManager::Ins();
    for (const int number : all_facilities) {
        const Facility facility = ballroomdata.facility(number);
        const bool improvable = RedDataManager::can_improve(facility);
        dots.UpdateData(fmt::format("ItemId{}", facility.index() + 1), improvable);
        ToggleObj->at(fmt::format("SucessImage{}", facility.index() + 1)).set_active(facility.finished);
        // ItemId6 follows the facility last opened. RoomToogleNum still holds it under the
        // overview, hence the test that the overview is hidden.
        if (number == RoomToogleNum)
            dots.UpdateData("ItemId6", improvable && !AllShowObj->active());
    }
}

int UpLevel::SectionExp(int value) {
    constexpr int FirstSectionExp = 200, SecondSectionExp = 300, ThirdSectionExp = 500;
    return value == DefineData::FirstSection    ? FirstSectionExp
           : value == DefineData::SecondSection ? SecondSectionExp
           : value == DefineData::ThirdSection  ? ThirdSectionExp
                                                : 0;
}

void UpLevel::AddShakeEffect(ui::Text& target) {
    constexpr float duration = 0.2f;
    if (sequence)
        sequence->kill();
    // Read before the text is moved aside, since this is where the slide has to end.
    const Vec3 home = target.object().local_position();
    target.object().set_local_x(world().screen().x / 2);
    target.colour = engine::transparent;
    sequence.emplace(*this)
        .then(tween::colour(target, StringSwitch::HexToColor("ffffff"), duration))
        .with(tween::move_local(target.object(), home, duration));
}

} // namespace game
