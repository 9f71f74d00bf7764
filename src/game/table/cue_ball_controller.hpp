#pragma once

#include "engine/scene/shapes.hpp"
#include "game/table/aim_angles.hpp"

namespace game {

class AIPlayer;
class FreezeYPosition;
class InHoleBallUIController;
class myGameControllerScript;
class PutBallsForStartScript;

/// The hub of table play, on the cue ball: it aims, predicts, strikes, and judges each shot. Its source is split by
/// topic into the files cue_ball_*.cpp.
class CueBallController : public Behaviour, public engine::PointerHandler, public physics::ContactHandler {
public:
    Field<SceneObject> obj_cue{this, "obj_cue"};
    Field<SceneObject> obj_cueBallLimits{this, "obj_cueBallLimits"};
    Field<SceneObject> obj_myFreeAnimation{this, "obj_myFreeAnimation"};
    Field<SceneObject> obj_collisionCircle{this, "obj_collisionCircle"};
    Field<engine::Line> line_shoot{this, "line_shoot"};
    Field<engine::Line> line_aiPreiction{this, "line_aiPreiction"};
    FieldList<SceneObject> m_ballHoles{this, "m_ballHoles"};
    FieldList<SceneObject> m_holeCheckPos{this, "m_holeCheckPos"};
    Field<PutBallsForStartScript> script_spawn{this, "script_spawn"};
    Ref<InHoleBallUIController> m_ballInHoleUIController;

    /// The layers that aiming sees: the object balls and the cushions.
    physics::Layers forceLayerMask = 0;
    float m_fCueRadius = ball_radius;
    static constexpr float m_fCueRadiusForSphereCast = ball_radius;

    // The turn.
    bool m_bIsMyTurn = false; ///< a person may act, in two-player mode either of them
    bool m_bAllBallStoped = false;
    bool m_bBallNowMoving = false;
    bool m_bShootSendMsg = false; ///< a shot waits to be judged
    int shots_struck = 0;
    double shot_seconds = 0; ///< real time from the last shot's strike to its rest
    /// A turn or the match is over, perhaps in mid-stroke: whoever prepares a stroke drops it.
    engine::Signal<> on_turn_over;

    // The aim, and what the last prediction found.
    Vec3 vec3_shotDirection{1, 0, 0}; ///< as the player sets it
    Vec3 lastShotDirection{0};        ///< as the lines show it; the strike goes this way
    Vec3 vec3_collisionPos{0};        ///< the ghost ball's centre
    Vec3 vec3_hitPosition{0};         ///< the start of the object ball's line
    Vec3 vec3_endPosition{0};         ///< its end
    int m_nPlayerAimBallID = 0;
    bool bCanShootInHoleBall = true; ///< false only for a black that is not yet due
    bool m_bForAiCheckCanShootTargetBall = false;
    bool bAiShootTargetBall = false; ///< the aimed ball is open to the right player

    // The stroke, as the power slider hands it over.
    float m_fCueMoveDistance = 0; ///< its strength
    float m_fCueDistanceToBall = 0;
    bool m_bCanShoot = false;
    bool m_bIsCollisionBall = false; ///< the cue ball has hit a ball in this frame of play

    // What the opponent's search has found in this turn: its shortest pot, and an aim that at least hits.
    float fBilliardToHoleLength = 0;
    Vec3 vec3_inholeDir{1, 0, 0};
    float f_inholeAngle = 0;
    Vec3 vec3_canHitBallDir{1, 0, 0};
    float f_canHitBallAngle = no_aim_angle;

    // cue_ball_controller.cpp: the cue and the other controls.
    Vec3 position() const { return object().local_position(); }
    physics::Body& GetCueBallRigidbody() const { return *cueBallRigidbody; }
    void changeCueTextureAndSpecial(int index);
    /// Lays the cue along a direction, leaving the aim alone.
    void turn_cue(Vec3 direction);
    void put_cue_on_ball();
    /// For whoever has put a ball somewhere else: brings the cue, the hand and the lines up to date.
    void follow_moved_balls();
    void HideCueBallControllers(bool onlyCue);
    /// They come back a moment after a turn has begun.
    bool controls_due() const { return call_pending("ShowCueBalControllers"); }
    void ShowCueBallFreeState();
    void GameInfoInit();
    /// Nudges a cue ball that has all but stopped on the lip of a pocket, and gives that pocket; else -1.
    int checkNeedToHole();
    int nearest_pocket(Vec3 point) const;
    void SetChallengeModeShowTargetBall();
    void ShowAllBallToHoleDistance() const;

    // cue_ball_aiming.cpp
    void CueRotateAccurateChange(Vec3 vec3_getDir);
    /// Aims at the nearest ball that the left player may hit, one in plain sight if there is any.
    int GetNearstTargetBallID();
    /// Whether the cue ball can hit that ball first: full, or nearly a radius to either side.
    bool can_reach(int number) const;
    /// The balls in play other than the cue ball and the black.
    std::vector<int> open_table_balls() const;

    // cue_ball_prediction.cpp
    /// What the cue ball would touch first on its way in a direction.
    std::optional<physics::Hit> cast_cue_ball(Vec3 direction) const;
    void drawPredictionLines(bool bIsAiSearch);
    void targetLineRemakeByAI(Vec3 targetVec3, bool bIsAiSearch);
    void drawFakeAIPredictionLines(Vec3 targetVec3);
    Vec3 GetCollisionPoint() const { return obj_collisionCircle->position(); }
    static float GetThreePointAngle(Vec3 pointA, Vec3 pointB, Vec3 pointC);

    // cue_ball_shot.cpp
    void AiShootCue();
    /// Places and aims the cue ball for the opponent's practised break, and gives its power.
    int AIOpenBall();
    void setBallMaxMass();

    // cue_ball_turns.cpp
    /// For the rack, when the last ball of a shot has stopped.
    void finish_shot();
    /// Judges the shot, or the time-out, and starts the next turn.
    void checkPlayerNeedChange();
    /// The balls that player 1 or 2 has yet to pot.
    const std::vector<int>& remaining_balls(int player) const;
    bool is_remaining(int player, int number) const;

    // cue_ball_result.cpp
    void checkShotResult();

    // cue_ball_pot_search.cpp
    void InitHitPosition();
    /// Judges the aim that has just been drawn, and raises `m_bCanShootBallInHole` when it pots.
    void CheckBallCanInHole(Vec3 vec3_shootDir, float fNowShootAngle);
    /// Whether a shot that way would miss the ball of the last drawn aim.
    bool ForAIShootCheckNeedFix(Vec3 targetVec3);

    // cue_ball_kicks.cpp
    /// The aim angle that reaches one of those balls off one cushion, or `no_aim_angle`.
    float CheckKuReboundForKickTargetBall(const std::vector<int>& ballID);
    bool CheckCanShootCenter(Vec3 vec3_shootDir, int nBallID);
    bool CheckCanShootLeft(Vec3 vec3_shootDir, int nBallID, Vec3 vec3_imitate, float fPercent);
    bool CheckCanShootRight(Vec3 vec3_shootDir, int nBallID, Vec3 vec3_imitate, float fPercent);
    /// Whether the segments a-b and c-d cross, as seen from above.
    static bool IsIntersect(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    // cue_ball_placement.cpp
    /// Places the opponent's ball in hand, and gives the ball to play; -1 when none is worth it.
    int CheckSuitCueBallPosition();
    /// Keeps a place on the cloth and pushes it out of the balls; true when that fails.
    bool CheckIsToCloseToOtherBall(Vec3& vec3_cuePos) const;
    void AIMoveCueBall(Vec3 vec3_cuePos);

private:
    void configure(const engine::Attributes& attributes) override;
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void ShowCueBalControllers();
    void show_controls_soon();
    void show_shooters_cue();
    void getNewCueBallPosition(bool center);
    void PutCueBallToNewPos(Vec3 spot);
    void highlight_targets();
    void remove_highlights();
    /// Stops the shot clock, and takes away the highlights, the hand and the cue.
    void stop_aiming();

    bool covers(const SceneObject&, Vec2) const override { return true; }
    void on_pointer_down(const engine::PointerEvent& event) override;
    void on_pointer_drag(const engine::PointerEvent& event) override;
    void on_pointer_up(const engine::PointerEvent& event) override;
    bool within_grasp(Vec3 ball, Vec2 pointer) const;
    void pick_up(Vec2 pointer);
    void drag_held_ball(Vec3 point);
    void put_down();
    void aim(Vec3 direction);

    void draw_cue_line(engine::Line& line, Vec3 direction, float distance) const;
    /// Every line of the prediction is drawn through here, which keeps it on the cloth.
    static void draw_guide(engine::Line& line, Vec3 from, Vec3 to);
    void show_markers(bool legal) const;
    void show_target_lines(bool shown) const;
    bool is_legal_target(int number) const;
    void predict_ball_contact(const physics::Hit& hit);
    void drawBilliardBallLine(Vec3 target);

    void on_physics_step() override;
    void checkMyShootStart();
    void checkAIShootStart();
    void strike();
    void choose_time_step(int shown_power);
    void restore_time_step();
    void checkCueBallFirstCollision();
    void FirstCollisionFix();
    void SetFirstShootSomething();
    void on_contact_enter(physics::Collider& other) override;
    void on_contact_exit(physics::Collider& other) override;

    void drop_stroke();
    void checkPlayerShootBallType(bool fault);
    void decide_next_turn();
    void changeShootPlayerIndex();
    void changeToRivalTurn();
    void changeToMyTurn();
    void ForAIRotateCue();
    void clear_shot_flags();

    /// False for a dead shot: one that pots nothing of the shooter's and sends no object ball to a cushion.
    bool judge_contest_shot();
    void end_match();

    /// The opponent plans with a ball this much wider than it is.
    static constexpr float cast_margin = 1.05f;
    std::optional<physics::Hit> cast_with_margin(Vec3 origin, Vec3 direction) const;
    bool kick_reaches(Vec3 direction, int number, float left_offset);
    std::optional<Vec3> open_way_to_pocket(int number, int pocket) const;
    std::optional<Vec3> place_behind(Vec3 ball, Vec3 way, int pocket) const;

    Field<AIPlayer> myAIController{this, "myAIController"};
    Field<SceneObject> obj_predictionLine{this, "obj_predictionLine"};
    Field<SceneObject> obj_notTargetBall{this, "obj_notTargetBall"};
    Field<engine::Line> line_aiSearch{this, "line_aiSearch"};
    Field<engine::Line> line_billiardball{this, "line_billiardball"};
    Field<engine::Line> line_afterShoot{this, "line_afterShoot"};
    Field<myGameControllerScript> script_gameController{this, "script_gameController"};
    Ref<physics::Body> cueBallRigidbody;
    std::vector<Ref<SceneObject>> list_objTargetBallShine;

    float m_fSwitchToScreenRadius = 0; ///< canvas units round a ball within which a press picks it up
    Vec3 lastTouchPosition{0};
    Ref<SceneObject> held_ball_;
    bool m_bPlayerOperateNow = false;
    bool m_bPlayerOperateHaveDrag = false;

    bool m_bBallCollideFirst = false; ///< the aim ends on an object ball
    Vec3 vec3_initStartShootPos{0};
    std::optional<Vec3> vec3_circleShotPos; ///< the ghost ball of this shot, until its first contact
    bool m_bBallStartMove = false;          ///< the opponent's strike is pending
    bool m_bChangeFixDeltaTime = false;     ///< the fast time step is in force
    int m_nFixedCount = 0;
    int nSaveHitCount = 0;
    double struck_at_ = 0;
    bool outcome_granted_ = false;
};

} // namespace game
