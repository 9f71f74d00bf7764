/*
 * Builds repeatable shots out of `place`, `shoot` and `settle` commands. Balls are placed at fixed
 * coordinates and the shot's angle follows from them, so a change to one needs the other changed
 * too.
 */
#include "support/table.hpp"

#include "game/table/table_frame.hpp"

namespace test {

using engine::Vec2;

void Table::enter_cleared(int mode) {
    (*this)("enter {}", mode);
    clear_table();
}

void Table::clear_table() {
    // Starts at 1 because ball 0 is the cue ball, which stays where it is.
    for (int number = 1; number < game::ball_count; ++number)
        line_up(number);
}

// The balls stand 0.5 apart, each at a place of its own: ball 1 at x = -4, ball 9 at x = 0.
void Table::line_up(int number) {
    (*this)("place {} {} -2.9", number, number * 0.5 - 4.5);
}

driver::Json Table::play_shot(double degrees, double pull, Vec2 spin) {
    (*this)("shoot {} {} {} {}", degrees, pull, spin.x, spin.y);
    return (*this)("settle");
}

// From the cue ball to the object ball is 0.7 in both x and z, hence the 45 degrees. The spin is
// what makes the cue ball follow.
driver::Json Table::pot(int number, bool scratch) {
    (*this)("place {} 4.6 1.34", number);
    (*this)("place 0 3.9 0.64");
    return play_shot(45, 0.15, {0, scratch ? 1 : 0});
}

// The offset is 0.3 in x and 0.6 in z, and the arctangent of 2 is about 63.4 degrees. The ball
// goes back to the cushion afterwards, but the state returned is from before that.
driver::Json Table::hit(int number) {
    (*this)("place {} 2.5 1", number);
    (*this)("place 0 2.2 0.4");
    driver::Json table = play_shot(63.4, 0.12);
    line_up(number);
    return table;
}

Vec2 Table::place_of(int number) {
    const driver::Json found = ball(number);
    return {found["x"].get<float>(), found["z"].get<float>()};
}

Vec2 Table::on_screen(Vec2 place) {
    return engine::world().view().to_screen({place.x, game::ball_height, place.y});
}

} // namespace test
