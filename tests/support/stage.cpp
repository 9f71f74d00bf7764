/*
 * Sets up the engine's services with a single canvas and advances the world by hand, one step for
 * each frame. Input is put in between steps, so a test decides exactly which frame sees it.
 */
#include "support/stage.hpp"

#include "engine/package/resources.hpp"
#include "engine/templates/template.hpp"

namespace test {

using namespace engine;

// Members are initialised in the order of their declaration, so the listener already records
// errors while the services and the canvas are made. The comma expression calls `resources()`
// before it creates the canvas.
Stage::Stage()
    : listener_([this](log::Level level, std::string_view message) {
          if (level == log::Level::Error)
              errors.emplace_back(message);
      }),
      canvas_((resources(), world().create("Canvas"))) {
    canvas_.add<Canvas>();
}

SceneObject& Stage::make(std::string_view xml) {
    return *Template::parse(xml, "made.xml")->instantiate(&canvas_);
}

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i)
        world().step();
}

void Stage::wait(double seconds) {
    // Rounds to the nearest frame: a quotient of 59.9999 gives 60 frames, where a plain cast would
    // lose one.
    frames(static_cast<int>(std::lround(seconds / frame_seconds)));
}

void Stage::tap(Vec2 point) {
    drag(point, point, 0);
}

// Takes `steps` + 2 frames: one after the press, one for each move and one after the release, so
// 12 by default. With no steps, as in a tap, the loop and its division are skipped, and 2 frames
// remain.
void Stage::drag(Vec2 from, Vec2 to, int steps) {
    const Vec2 centre = world().screen() / 2.f;
    world().input().pointer_down(centre + from);
    frames(1);
    for (int step = 1; step <= steps; ++step) {
        world().input().pointer_move(centre + glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        frames(1);
    }
    world().input().pointer_up(centre + to);
    frames(1);
}

} // namespace test
