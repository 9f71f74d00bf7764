#pragma once

#include "game/prelude.hpp"
#include "game/venue/facilities.hpp"

/// What the venue's screens show alike.
namespace game {

/// One level of a facility, or a teaser, cropped to a frame of 840 x 470.
class FacilityPicture : public Behaviour {
public:
    static constexpr int room_teaser = 20011;

    /// By a room-art code or a teaser's code.
    void LoadLead(int LeadNum);
    static int teaser_of(const Facility& facility);
};

/// Lets a click through unless another came just before.
class RepeatGuard {
public:
    bool admits();

private:
    std::optional<double> lastClickTime;
};

std::string facility_title(const Facility& facility);
std::string level_text(int overall_level);
std::string bonus_text(double bonus);
std::string percent_text(float fraction);
/// "now+gain", with the gain in a colour given as six hexadecimal digits.
void show_gain(ui::Text& text, double now, double gain, std::string_view colour);

} // namespace game
