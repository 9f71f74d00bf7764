/*
 * Fills the two purchase panels and passes their button on to BallRoom. SetGetInfo picks the
 * facility, then ChangeImageAndText reads a fresh Venue, sets the title and price common to both
 * panels and leaves the rest to the virtual show(). The small panel redraws itself after a step
 * and, once the progress is full, asks BallRoom to open the level-up panel instead. Neither panel
 * keeps a Venue or Facility between calls, so what they show comes from the record as it is at
 * that moment.
 */
#include "game/venue/quick_panels.hpp"

#include "game/state/language_manager.hpp"
#include "game/state/tuning.hpp"
#include "game/venue/ball_room.hpp"
#include "game/venue/widgets.hpp"

namespace game {

void QuickPanel::OnPanelCreated() {
    PanelBase::OnPanelCreated();
    btn_levelUp->on_click(this, &QuickPanel::LevelUpCallBack);
}

void QuickPanel::SetGetInfo(int, int nType) {
    m_nType = nType;
    ChangeImageAndText();
}

void QuickPanel::ChangeImageAndText() {
    Venue venue;
    const Facility facility = venue.facility(facility_number());
    // This has to come before price() and show(): price() chooses between step and level-up by
    // progress_full, and show() reads the denominator and the finished flag.
    facility.match_flags();
    text_title->set_text(facility_title(facility));
    text_costBill->set_number(facility.price());
    show(venue, facility);
}

namespace {

constexpr const char* gain_colour = "2BBC84";

/// Buys one step, and gives way to the level-up panel when the level is full.
class RoomLevelUpSmall : public QuickPanel {
    void show(const Venue&, const Facility& facility) override {
        show_gain(*text_billWillBe, facility.outmoney, facility.row().increaseOutputPerTime, gain_colour);
        text_level->set_text(level_text(facility.row().OverallFacilityLevel));
        text_exp->set_text(fmt::format("{}/{}", facility.numerator, facility.denominator));
        // Both counts are integers, so without the casts 3 of 12 would give 0 instead of 0.25.
        slier_exp->fill = static_cast<float>(facility.numerator) / static_cast<float>(facility.denominator);
    }

    void LevelUpCallBack() override {
        BallRoom& screen = *BallRoom::Ins();
        // A true result from UpLevelFun ends the click here, with no redraw and no change of
        // panel.
        if (!guard_.admits() || screen.UpLevelFun(facility_number(), screen.object()))
            return;
        ChangeImageAndText();
        // The purchase may have changed the record, so the flag is read through a new Venue. The
        // same m_nType is passed on, so the next panel opens for the same facility.
        if (Venue().facility(facility_number()).progress_full) {
            screen.SetLastClickIndexToInitValue();
            screen.OnLevelUpClick(m_nType, true);
        }
    }

    Field<ui::Text> text_level{this, "text_level"}, text_exp{this, "text_exp"};
    Field<ui::Text> text_billWillBe{this, "text_billWillBe"};
    Field<ui::Image> slier_exp{this, "slier_exp"};
    RepeatGuard guard_;
};
REGISTER_BEHAVIOUR(RoomLevelUpSmall);

/// Compares a facility with its next level, and buys that.
class RoomLevelUpInfo : public QuickPanel {
    void show(const Venue& venue, const Facility& facility) override {
        // Finished alone means that this room has no more to buy for the facility; only together
        // with the last row is there nothing left to compare, and the rest of show() is skipped.
        if (facility.finished && facility.in_last_row())
            return MaxFun();
        // Indexed by m_nType, which must stay within 0 to 3, in the order of FacilityToggle: index
        // 1 is FacilityRotate and takes "100216".
        constexpr Table<const char*, 4> bonus_names{{"100205", "100216", "100217", "100218"}};
        const DefineData::Facility& row = facility.row();
        text_propertyName->set_text_id(bonus_names[m_nType]);
        show_gain(*text_property, venue.bonus(facility.number), facility.increase(), gain_colour);
        show_gain(*text_billMax, facility.money, row.upgradeStorageIncrease, gain_colour);
        text_billOut->set_number(facility.outmoney);
        if (row.upgradeRewardPlayerExperience > 0)
            text_playerExp->set_text(fmt::format("+{}", row.upgradeRewardPlayerExperience));
        text_beforeLevel->set_text(level_text(row.OverallFacilityLevel));
        text_nextLevel->set_text(level_text(row.OverallFacilityLevel + 1));
        obj_beforeShow->LoadLead(facility.art_code());
        // The next level's picture has the art code after the current one, so code 41 is followed
        // by 42. A finished facility has no next level in this room and gets a teaser.
        obj_nextShow->LoadLead(facility.finished ? FacilityPicture::teaser_of(facility) : facility.art_code() + 1);
        text_levelMaxNow.set_active(facility.finished);
        btn_levelUp.set_active(!facility.finished);
    }

    // Hides the whole comparison with its button and shows the end state. Nothing here turns those
    // objects on again.
    void MaxFun() {
        for (SceneObject* hidden : {obj_left.get(), obj_right.get(), obj_property.get(), &btn_levelUp.object()})
            hidden->set_active(false);
        obj_max.set_active(true);
        obj_max->at<FacilityPicture>("Plyaer").LoadLead(FacilityPicture::room_teaser);
    }

    void LevelUpCallBack() override { BallRoom::Ins()->UpLevelFun(facility_number(), BallRoom::Ins()->object()); }

    Field<SceneObject> obj_left{this, "obj_left"}, obj_right{this, "obj_right"}, obj_max{this, "obj_max"};
    Field<SceneObject> obj_property{this, "obj_property"}, text_levelMaxNow{this, "text_levelMaxNow"};
    Field<FacilityPicture> obj_beforeShow{this, "obj_beforeShow"}, obj_nextShow{this, "obj_nextShow"};
    Field<ui::Text> text_beforeLevel{this, "text_beforeLevel"}, text_nextLevel{this, "text_nextLevel"};
    Field<ui::Text> text_billMax{this, "text_billMax"}, text_billOut{this, "text_billOut"};
    Field<ui::Text> text_propertyName{this, "text_propertyName"}, text_property{this, "text_property"};
    Field<ui::Text> text_playerExp{this, "text_playerExp"};
};
REGISTER_BEHAVIOUR(RoomLevelUpInfo);

} // namespace

} // namespace game
