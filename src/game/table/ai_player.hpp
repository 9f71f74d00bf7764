#pragma once

#include "game/table/cue_ball_controller.hpp"

namespace game {

/// The computer opponent, always the right player. It searches for a pot, one angle a frame, while its cue pretends to
/// hesitate; then it turns the cue onto the line it has found and strokes through the power slider.
class AIPlayer : public Behaviour {
public:
    int m_nBallID = 0; ///< the target

    /// Starts the turn when one is due.
    void AIRotateForShoot();
    /// Notes the balls in plain sight as candidates, and gives the one that lies nearest to a pocket; else -1.
    int SearchBallShootToHole(const std::vector<int>& ballsList);
    void AIStopCoroutine();
    void AIRotateToShoorAngle(float fAngle);
    int GetAIShootTargetBallID() const { return m_nBallID; }

private:
    // ai_player.cpp: the turn.
    void on_start() override;
    void abandon_turn();
    void begin_break();
    void AIFirstShoot();
    void AIShootForOpenBall();
    void list_candidates();
    void AICheckShootBallID();
    void order_shot();
    void AIShoot();
    void stroke(int power);
    CueBallController& cue() const { return *myCueBallController; }
    const std::vector<int>& own_balls() const { return cue().remaining_balls(2); }
    Vec3 way_to(int number) const;

    // ai_aiming.cpp
    Routine RotateCarefulShoot(float a);
    /// Gives the last angle that it tried.
    engine::Task<float> sweep_around(float centre);
    Routine stop_pretending();
    Routine turn_cue(float from, float to, float step);
    void take_aim(float angle, Vec3 direction);
    Routine aim_at_pot(float fNowAngle);
    void spoil_pot_line();
    Routine aim_without_pot(float fNowAngle);
    Routine aim_kick(float fNowAngle);

    // ai_fake_aiming.cpp
    Routine FakeAimBallShow();
    Routine waver_at(int number, float fNowAngel);
    void pretend(float angle);

    Field<CueBallController> myCueBallController{this, "myCueBallController"};
    RoutineHandle cor_fakeAimAction;
    RoutineHandle cor_aiAimAction;
    float qutationMax = 0;                  ///< degrees searched to either side of a ball
    float fOneFrameQuta = 0;                ///< degrees searched or turned in a frame
    std::vector<int> list_canShootKickBall; ///< the candidates not yet tried in this turn
    int nGetShootPower = 200;               ///< of the break
};

} // namespace game
