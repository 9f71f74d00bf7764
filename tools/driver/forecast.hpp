#pragma once

#include "game/table/table_frame.hpp"

namespace driver {

/// A stroke without spin, as `shoot` takes it.
struct Stroke {
    float degrees = 0;
    float pull = 0;
};

/// Plays strokes on a copy of the table as it lies. The physics is the game's own, but the table's rules for slowing
/// balls are only sketched, so a forecast suggests a stroke and never proves one.
class Forecast {
public:
    struct Outcome {
        int pots = 0;
        bool scratch = false;
        std::vector<engine::Vec2> balls; ///< where the object balls that are left have stopped
    };

    Forecast();

    Outcome play(Stroke stroke) const;
    /// The object balls in play, as x and z.
    std::vector<engine::Vec2> balls() const { return object_balls(table_); }
    /// That many aims across the width of a ball, from the thinnest cut on one side to that on the other.
    std::vector<float> aims_at(engine::Vec2 ball, int count) const;

private:
    static std::vector<engine::Vec2> object_balls(const engine::physics::Solver& table);

    engine::physics::Solver table_; ///< the balls in play, the cue ball first
    double full_speed_ = 0;
};

} // namespace driver
