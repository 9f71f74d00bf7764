#pragma once

#include "game/table/table_frame.hpp"

namespace game {

/// On every ball: how it slows and comes to rest, what its contacts mean for the rules, and its way from a pocket to
/// the return rail. Its source is split into ball_motion.cpp, ball_contacts.cpp and ball_pockets.cpp.
class FreezeYPosition : public Behaviour, public physics::ContactHandler {
public:
    bool m_bBallLiving = true; ///< in play: neither pocketed nor parked

    int number() const { return object_ball_number(*myRigid); }
    bool is_cue_ball() const { return number() == cue_ball_number; }
    physics::Body& body() const { return *myRigid; }
    /// Puts it in play and at rest there, wherever it was.
    void place(Vec3 position);
    /// Brings a new rack.
    static void RefreshGameBall();
    void EnableBall() {}

private:
    /// The shooter has a group, and all of it is down.
    static bool shooter_is_on_black();
    /// Of the shooter's group; on an open table any ball but the black.
    static bool is_shooters_ball(int number);

    void on_create() override;
    void on_frame() override;
    void on_physics_step() override;
    void adjust_drag();
    void respot();
    void check_rest();

    void on_contact_enter(physics::Collider& other) override;
    void on_contact_exit(physics::Collider& other) override;
    void touch_cushion();
    void judge_first_contact(physics::Collider& other);
    void showKickBallSpecial(Vec3 vec3Pos) const;

    void on_trigger_enter(physics::Collider& trigger) override;
    void pot_in_contest(const SceneObject& pocket, int pocket_index);
    void pot_alone(const SceneObject& pocket);
    void judge_black() const;
    std::optional<int> pot_rating() const;
    void showInHoleSpecial(const SceneObject& objParent) const;
    void drop(Vec3 pocket);
    void CueBallInHole();
    void BilliardBallInHole();
    Routine BallInHoleToSlide();
    void moveBallToSlide();

    Ref<physics::Body> myRigid;
    std::optional<int> order_in_play_;
    bool b_ballNowIsMoving = false;
    bool bNeedCombackToTable = false;
    // Of the current shot.
    bool m_bIsCollision = false;        ///< it touched a cushion after the first contact
    bool m_bIsCueBallCollision = false; ///< the cue ball touched it
    std::optional<Vec3> vec3_lastPos;   ///< set from its first contact on
    float m_fMoveDistance = 0;
};

} // namespace game
