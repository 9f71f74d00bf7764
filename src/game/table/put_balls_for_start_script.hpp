#pragma once

#include "game/table/freeze_y_position.hpp"

namespace game {

class CueBallController;

/// Lays out the balls for the game mode, and tells the cue-ball controller when a shot has come to rest.
class PutBallsForStartScript : public Behaviour {
public:
    /// By number; 0 is the cue ball.
    std::array<Ref<SceneObject>, ball_count> list_objBalls;
    std::array<Ref<FreezeYPosition>, ball_count> scripts_ballsFreezeY;
    Field<SceneObject> obj_initBallPos{this, "obj_initBallPos"};

    FreezeYPosition& ball(int number) const { return *scripts_ballsFreezeY.at(static_cast<std::size_t>(number)); }
    Vec3 position_of(int number) const { return ball(number).body().position(); }
    /// The numbers of the balls in play, in order: the cue ball first when it is on the table.
    std::vector<int> balls_in_play() const;
    /// No object ball is left in play.
    bool table_cleared() const;
    /// Whether that ball could lie there, clear of all the others.
    bool is_clear(Vec3 place, int number) const;
    /// The first clear place for that ball on the cloth, from `wanted` towards -x and then on from the far end.
    Vec3 clear_place(Vec3 wanted, int number) const;

    void PlusAimLength();
    void NoNeedAimLength() {}
    void SetBallMaxlmass();

private:
    void on_create() override;
    void on_frame() override;

    void register_ball(int number, SceneObject& object, float max_angular_speed);
    SceneObject& make_ball(int number, Vec3 position, float max_angular_speed);
    void park_unused_balls();
    void lay_out_rack();
    void lay_out_stage();
    void lay_out_lucky_target();
    void lay_out_ball(int number, Vec3 position);

    Field<CueBallController> myCueBallController{this, "myCueBallController"};
    Field<SceneObject> obj_hideBall{this, "obj_hideBall"};
    Field<SceneObject> spr_luckyTarget{this, "spr_luckyTarget"};
};

} // namespace game
