#pragma once

#include "game/prelude.hpp"

namespace game {

class CueBallController;

/// The power control beside the table. A pull draws the cue back; its release strikes. It also plays the opponent's
/// stroke.
class myNewSlider : public Behaviour, public engine::PointerHandler {
public:
    static constexpr float strength_per_power = 0.42f;

    int m_nPower = 0;           ///< the number that the player's pull shows
    int m_nSetShootPower = 200; ///< of the test shot
    float m_fTotalCueFouce = 0;

    void ResetAll();
    void ShootBySetPower();
    /// The opponent's stroke: the break at `nShootPower`, or with 0 as hard as the way to the target ball needs.
    void AIKickPower(int nShootPower, int target_ball);
    void TestForSetMaxCue();
    CueBallController& GetCueBallController() const;
    /// The point of the screen at which the pointer gives a pull from 0 to 1.
    Vec2 pull_point(float pull) const;

    void on_pointer_down(const engine::PointerEvent& event) override;
    void on_pointer_drag(const engine::PointerEvent& event) override;
    void on_pointer_up(const engine::PointerEvent& event) override;

private:
    void on_create() override;
    void on_start() override;
    void on_late_frame() override;

    bool may_stroke() const;
    void take_up_cue();
    void pull_to(float pull);
    void drop_stroke();
    float strength_of_release();
    float ai_strength(int target_ball) const;
    void strike(const char* call_name, void (myNewSlider::*hand_over)());
    void WaitCueShootAni();
    void AIBeginShootAni();
    void AiShootWaitCueAni();
    Vec3 fill_position(float pull) const { return m_vec3InitPos - Vec3(0, pull * m_fPowerHeight, 0); }
    Vec3 cue_position(float pull) const;

    Field<SceneObject> spr_fill{this, "spr_fill"};
    Field<ui::Text> text_powerValue{this, "text_powerValue"};
    Field<ui::Image> spr_lit{this, "spr_lit"};
    Field<ui::Image> spr_cue{this, "spr_cue"};
    Field<SceneObject> obj_handle{this, "obj_handle"};

    float m_fPowerHeight = 0;
    float m_fDragZeroToScreen = 0;
    Vec3 m_vec3InitPos{0};
    float maxCueFouce = 0;
    float m_fPowerPercent = 0;
    float m_fPercent = 0;  ///< the opponent's pull
    Vec3 vec3_shootDir{0}; ///< from the cue ball back along the cue
    Vec3 vec3_cueFirstPos{0};
    int nSoundndex = 0;
    bool pulling_ = false;
    bool m_bCancleShoot = false;
    bool m_bNowIsAiShoot = false;
};

} // namespace game
