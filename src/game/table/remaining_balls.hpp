#pragma once

#include "game/prelude.hpp"

namespace game {

/// The balls that each player has yet to pot: the rules' lists, and their icons under the player bars.
/// A list that runs empty becomes the black.
class InHoleBallUIController : public Behaviour {
public:
    std::vector<int> onTableBallIndexLeft{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> onTableBallIndexRight{9, 10, 11, 12, 13, 14, 15};

    /// When the groups have just been decided.
    void showAllTargetBall();
    void hideInHoleBall(int i);

private:
    void show() const;

    FieldList<ui::Image> ballPosLeft{this, "ballPosLeft"};
    FieldList<ui::Image> ballPosRight{this, "ballPosRight"};
    Field<SceneObject> obj_openTable{this, "obj_openTable"};
    Field<SceneObject> obj_slots{this, "obj_slots"};
    bool m_bIsShowBall = false;
};

} // namespace game
