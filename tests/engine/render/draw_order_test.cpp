#include "engine/render/draw_order.hpp"
#include "engine/scene/graphic.hpp"
#include "support/placed.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;

constexpr Rect screen{{0, 0}, {640, 360}};

DrawCommand picture(const Sprite& sprite, Vec2 centre, float half) {
    DrawMesh mesh{&sprite};
    add_quad(mesh.triangles, {centre - half, centre + half}, {{0, 0}, {1, 1}}, Colour{});
    return {mesh, screen};
}

PlacedList placed(std::vector<DrawCommand> commands) {
    return test::placed(std::move(commands), screen);
}

// Balls lay two shadows each, one sprite after the other. Those of one sprite go in one draw where they overlap nothing
// that they would pass; the shadows of the two balls that touch keep their order.
TEST(BatchedOrder, GroupsPicturesOfOneSpriteUnlessTheyWouldPassOneThatTheyOverlap) {
    const Sprite contact{.path = "contact"}, cast{.path = "cast"};
    std::vector<DrawCommand> commands;
    for (const Vec2 ball : {Vec2(100, 100), Vec2(120, 100), Vec2(400, 200)}) {
        commands.push_back(picture(contact, ball, 15));
        commands.push_back(picture(cast, ball, 12));
    }
    const PlacedList frame = placed(std::move(commands));
    EXPECT_THAT(batched_order(frame, {0, 1, 2, 3, 4, 5}, screen), testing::ElementsAre(0, 4, 1, 5, 2, 3));
}

} // namespace
