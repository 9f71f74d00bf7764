/*
 * Holds what the venue's windows share: a picture that loads art by its code, a guard against
 * hasty clicks, the counters of the top bar, and helpers that turn levels, bonuses and gains into
 * text. The counters read the stored state again on each frame, so a change there needs no notice.
 * The text helpers build on one another, so that a gain is rounded in the same way as the value it
 * is added to.
 */
#include "game/venue/widgets.hpp"

#include "engine/animation/animator.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/string_switch.hpp"

namespace game {

REGISTER_BEHAVIOUR(FacilityPicture);

namespace {

/// Keeps the counters of a top bar up to date.
class VenueCounters : public Behaviour {
    // Fills the bar at once, so that it has its figures before the first frame.
    void on_create() override { on_frame(); }
    void on_frame() override {
        if (gold_count)
            gold_count->set_text(state().myGold(0, false));
        diamond_count->set_number(state().myDiamond);
        billtext_count->set_text(DefineData::FormatNumber(DefineData::Ins()->GetSuperMoney.get()));
    }

    Field<ui::Text> gold_count{this, "gold_count", Need::Optional};
    Field<ui::Text> diamond_count{this, "diamond_count"}, billtext_count{this, "billtext_count"};
};
REGISTER_BEHAVIOUR(VenueCounters);

} // namespace

void FacilityPicture::LoadLead(int LeadNum) {
    // The children are the teaser and then one for each art part, in the order of their digits.
    const int part = LeadNum >= room_teaser ? 0 : LeadNum / 10 % 10;
    // Below room_teaser the tens digit picks the child: 10023 gives child 2. Codes from
    // room_teaser upwards use child 0.
    SceneObject& shown = object().child(static_cast<std::size_t>(part));
    for (SceneObject* child : object().children())
        child->set_active(child == &shown);
    // A child with a Character is animated, and has to be loaded before it can play; another child
    // must have an Image.
    if (auto* companion = shown.get<engine::Character>()) {
        companion->load(DefineData::LoadTexturestr(LeadNum));
        companion->play("animation");
    } else {
        shown.need<ui::Image>().set_sprite(DefineData::LoadTexturestr(LeadNum));
    }
}

int FacilityPicture::teaser_of(const Facility& facility) {
    // The codes do not rise with the index, so the table cannot be replaced by a sum.
    constexpr Table<int, 4> teasers{{room_teaser, 20013, 20012, 20014}};
    return teasers[facility.index()];
}

bool RepeatGuard::admits() {
    constexpr double least_gap_seconds = 0.2;
    // A refused click leaves lastClickTime alone, so the gap counts from the last one let through:
    // of clicks at 0, 0.15 and 0.25 seconds, the first and third pass.
    if (lastClickTime && world().time() - *lastClickTime < least_gap_seconds)
        return false;
    lastClickTime = world().time();
    return true;
}

std::string facility_title(const Facility& facility) {
    constexpr int first_title = 100195;
    return text_of(first_title + facility.index());
}

std::string level_text(int overall_level) {
    return text_of("100199") + std::to_string(overall_level);
}

// 12.504 gives "12.5".
std::string bonus_text(double bonus) {
    // Hundredths hide what adding up in single precision leaves behind.
    return fmt::format("{}", std::round(bonus * 100) / 100);
}

std::string percent_text(float fraction) {
    return fmt::format("{:.2f}%", fraction * 100);
}

void show_gain(ui::Text& text, double now, double gain, std::string_view colour) {
    // The plus sign is also what SetTTTextColor is given to split the text at, so the two have to
    // agree.
    text.set_text(bonus_text(now) + "+" + bonus_text(gain));
    StringSwitch::SetTTTextColor(text, true, colour, "FFFFFF", '+');
}

} // namespace game
