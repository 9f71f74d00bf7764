/*
 * Paints a leaving object once into a list of its own, then replays those commands with falling
 * opacity, so that drawing no longer needs the object.
 */
#include "engine/scene/farewells.hpp"

#include "engine/animation/ease.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Farewells::add(SceneObject& leaving) {
    DrawList last;
    paint(leaving, last);
    pictures_.push_back({std::move(last.commands), leaving.fade_out});
}

void Farewells::step() {
    for (Picture& picture : pictures_)
        picture.age += static_cast<float>(frame_seconds);
    // Going at the full duration keeps the quotient in draw() below 1 after each step.
    std::erase_if(pictures_, [](const Picture& picture) { return picture.age >= picture.duration; });
}

void Farewells::draw(DrawList& list) const {
    for (const Picture& picture : pictures_)
        for (const DrawCommand& command : picture.commands)
            list.commands.emplace_back(command).opacity *= 1 - eased(Ease::QuadIn, picture.age / picture.duration);
}

} // namespace engine
