#pragma once

#include "engine/scene/behaviour.hpp"

namespace engine::ui {

/// Lines up its object's active children in a row, a column or a grid, and keeps them so.
class Layout : public Behaviour {
public:
    /// Happens by itself every frame; call it to read the places sooner.
    void arrange();
    void configure(const Attributes& attributes) override;

private:
    enum class Kind { Row, Column, Grid };
    enum class Justify { Centre, Start, End };

    void on_enable() override { arrange(); }
    void on_late_frame() override { arrange(); }
    std::vector<SceneObject*> members() const;
    void arrange_line(const std::vector<SceneObject*>& members, int axis);
    void arrange_grid(const std::vector<SceneObject*>& members);
    /// The top left corner of a block of that size, which the object takes on along the given axes if it hugs.
    Vec2 place_block(Vec2 block, glm::bvec2 axes);

    Kind kind_ = Kind::Row;
    Justify justify_ = Justify::Centre;
    Vec2 gap_{0};
    float padding_ = 0;
    int columns_ = 1;
    bool hug_ = false;
};

} // namespace engine::ui
