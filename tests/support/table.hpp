#pragma once

#include "engine/core/math.hpp"
#include "support/play.hpp"

namespace test {

/// The game at a table, with the set pieces that tests of play are made of.
class Table : public Play {
public:
    explicit Table(app::Options options = {}) : Play(std::move(options)) {}

    /// Lines the object balls up along the near cushion, out of the way.
    void clear_table();
    void enter_cleared(int mode);
    /// Plays a shot to its end, and gives the state of play.
    driver::Json play_shot(double degrees, double pull, engine::Vec2 spin = {});
    /// Sets up a ball straight into the far right corner and pots it; with `scratch` the cue ball follows it in.
    driver::Json pot(int number, bool scratch = false);
    /// A shot that hits that ball first and drives it to a cushion.
    driver::Json hit(int number);

    driver::Json ball(int number) { return (*this)("table")["balls"][static_cast<std::size_t>(number)]; }
    /// As x and z.
    engine::Vec2 place_of(int number);
    static engine::Vec2 on_screen(engine::Vec2 place);

private:
    void line_up(int number);
};

} // namespace test
