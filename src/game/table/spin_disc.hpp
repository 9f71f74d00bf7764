/*
 * Declares the spin picker, whose four rim buttons share one path: a unit direction scaled to the
 * radius. Moving the red point and storing the spin are separate steps.
 */
#pragma once

#include "game/prelude.hpp"

namespace game {

/// The picker of the shot's spin: a red point on the face of a large cue ball in the middle of the screen.
class MyShootSide : public Behaviour, public engine::PointerHandler {
public:
    // In the units of the red point's local position and of the pointer's offset from the middle
    // of the screen, which are compared with it directly.
    static constexpr float m_fRadius = 290;

    void resumeSidePoint();
    void SureSide();
    void selectLeftMax() { select_rim({-1, 0}); }
    void selectRightMax() { select_rim({1, 0}); }
    void selectUpMax() { select_rim({0, 1}); }
    void selectDownMax() { select_rim({0, -1}); }
    // Changes only the origin; the red point and the stored spin stay as they are until the next
    // choice.
    void setPointInitPos() { m_vec2InitPt = Vec2(0); }

    void on_pointer_down(const engine::PointerEvent& event) override;
    void on_pointer_drag(const engine::PointerEvent& event) override;
    void on_pointer_up(const engine::PointerEvent& event) override;

private:
    void on_create() override;
    void on_start() override;
    void choose(Vec2 point);
    void select_rim(Vec2 direction);

    Field<SceneObject> spr_redPoint{this, "spr_redPoint"};
    Field<ui::Button> btn_resetSide{this, "btn_resetSide"};
    Field<ui::Button> btn_sureSide{this, "btn_sureSide"};
    Field<ui::Button> btn_leftMax{this, "btn_leftMax"};
    Field<ui::Button> btn_rightMax{this, "btn_rightMax"};
    Field<ui::Button> btn_upMax{this, "btn_upMax"};
    Field<ui::Button> btn_downMax{this, "btn_downMax"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    // Offsets are measured from here, and reset brings the red point back here.
    Vec2 m_vec2InitPt{0};
};

} // namespace game
