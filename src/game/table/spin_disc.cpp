/*
 * Turns a point picked on the disc into the spin of the shot. Pressing and dragging only move the
 * red point; releasing it, or using a rim or reset button, goes through choose(), which writes the
 * shared game state. The sure button then closes the picker without writing the spin again.
 */
#include "game/table/spin_disc.hpp"

#include "game/match/ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game {

REGISTER_BEHAVIOUR(MyShootSide);

void MyShootSide::on_create() {
    btn_resetSide->on_click(this, &MyShootSide::resumeSidePoint);
    btn_sureSide->on_click(this, &MyShootSide::SureSide);
    btn_leftMax->on_click(this, &MyShootSide::selectLeftMax);
    btn_rightMax->on_click(this, &MyShootSide::selectRightMax);
    btn_upMax->on_click(this, &MyShootSide::selectUpMax);
    btn_downMax->on_click(this, &MyShootSide::selectDownMax);
}

void MyShootSide::on_start() {
    set_text_ids(TextAry, {"100384", "100372"});
}

void MyShootSide::choose(Vec2 point) {
    spr_redPoint->set_local_position(Vec3(point, 0));
    // With the origin at 0, the point (0, -145) gives a percentage of 0.5 and a low shot of -0.5,
    // as both are fractions of the radius.
    const Vec3 m_vec2ShootDir(point - m_vec2InitPt, 0);
    state().m_vec3SidePlus = engine::normalised(m_vec2ShootDir);
    state().m_fSidePlusPercent = glm::length(m_vec2ShootDir) / m_fRadius;
    state().m_fLowShotPercent = m_vec2ShootDir.y / m_fRadius;
}

void MyShootSide::select_rim(Vec2 direction) {
    log::info("selectLeftMax, vec3ShootDir is {}", Vec3(direction * m_fRadius, 0));
    choose(direction * m_fRadius);
}

void MyShootSide::resumeSidePoint() {
    choose(m_vec2InitPt);
}

void MyShootSide::SureSide() {
    UIManager::Instance()->HideShootPointSelect(spr_redPoint->local_position());
    UIManager::Instance()->SetCueShow(true);
}

void MyShootSide::on_pointer_down(const engine::PointerEvent& event) {
    const Vec2 point = event.position - world().screen() / 2.f;
    // A press on or beyond the rim leaves the point where it was.
    if (glm::length(point) < m_fRadius)
        spr_redPoint->set_local_position(Vec3(point, 0));
}

void MyShootSide::on_pointer_drag(const engine::PointerEvent& event) {
    const Vec2 point = Vec2(spr_redPoint->local_position()) + event.delta;
    // Inside the disc the factor is 1; a length of 580 is halved to 290. Taking the larger divisor
    // also avoids dividing by zero at the centre.
    spr_redPoint->set_local_position(Vec3(point * m_fRadius / std::max(glm::length(point), m_fRadius), 0));
}

void MyShootSide::on_pointer_up(const engine::PointerEvent& event) {
    choose(spr_redPoint->local_position());
    log::info("spin at {}: offset {}, low shot {}", event.position, spr_redPoint->local_position(),
              state().m_fLowShotPercent);
}

} // namespace game
