// The player's bonuses as a table and as a radar chart.
#include "engine/scene/graphic.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/shot_bonus.hpp"

#include <numbers>

namespace game {

namespace {

class PlusPropertyInfo : public Behaviour {
    // Fills the three lists once. Closing merely hides the panel, so opening it again shows the
    // same figures.
    void on_create() override {
        btn_close->on_click(this, &PlusPropertyInfo::OnClickUpForClose);
        ShotBonus::of_level(state().m_nMyAccountLevel).show(list_textLevelPlus);
        ShotBonus::of_venue().show(list_textRoomPlus);
        ShotBonus::total().show(list_textTotalPlus);
    }

    void OnClickUpForClose() { object().set_active(false); }

    Field<ui::Button> btn_close{this, "btn_close"};
    FieldList<ui::Text> list_textLevelPlus{this, "list_textLevelPlus"};
    FieldList<ui::Text> list_textRoomPlus{this, "list_textRoomPlus"};
    FieldList<ui::Text> list_textTotalPlus{this, "list_textTotalPlus"};
};
REGISTER_BEHAVIOUR(PlusPropertyInfo);

/// Five axes, clockwise from the top: overall, aim, power, spin and time.
class ShowPropertyPercent : public engine::Graphic {
    // The divisors of the chart, so an aim of 120 gives 0.5. Their sum, 439, divides the overall
    // axis. Nothing clamps the result: a larger bonus reaches further out.
    static constexpr ShotBonus greatest{240, 60, 120, 19};
    // In an object of 200 by 300 the radius is 100, and a full value ends at 115, outside the
    // circle that fits the object.
    static constexpr float full_reach = 1.15f; ///< of the radius
    static constexpr int axes = 5;

    static std::array<float, axes> values_of(const ShotBonus& bonus) {
        const auto aim = static_cast<float>(bonus.aim), power = static_cast<float>(bonus.power),
                   spin = static_cast<float>(bonus.spin);
        return {aim + power + spin + bonus.time, aim, power, spin, bonus.time};
    }

    void on_start() override {
        colour = *Colour::parse("#575556BE");
        // Divides axis by axis, and only at the start, so the chart keeps the bonus it began with.
        std::ranges::transform(values_of(ShotBonus::total()), values_of(greatest), list_fProperty.begin(),
                               std::divides());
    }

    // Sine for x and cosine for y put axis 0 straight up and axis 1 at 72 degrees clockwise. Axis
    // 5 is a full turn and wraps to the value of axis 0, which lets the last triangle close the
    // shape.
    engine::Vertex corner(int axis) const {
        const float fRadius = std::min(object().size().x, object().size().y) / 2;
        const float fAngle = 2 * std::numbers::pi_v<float> / axes * static_cast<float>(axis);
        const float length = list_fProperty[static_cast<std::size_t>(axis % axes)] * full_reach * fRadius;
        return {Vec2(std::sin(fAngle), std::cos(fAngle)) * length, Vec2(0), colour};
    }

    void draw(engine::Painter& painter) const override {
        engine::DrawMesh fan;
        // Each triangle runs from the centre to two neighbouring corners, and shares an edge with
        // the next.
        for (int axis = 0; axis < axes; ++axis)
            fan.triangles.insert(fan.triangles.end(), {{Vec2(0), Vec2(0), colour}, corner(axis), corner(axis + 1)});
        painter.mesh(std::move(fan));
    }

    std::array<float, axes> list_fProperty{}; ///< fractions of the greatest
};
REGISTER_BEHAVIOUR(ShowPropertyPercent);

} // namespace

} // namespace game
