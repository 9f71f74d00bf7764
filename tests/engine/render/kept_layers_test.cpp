#include "engine/render/kept_layers.hpp"
#include "engine/scene/graphic.hpp"
#include "support/placed.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;

constexpr Rect screen{{0, 0}, {640, 360}};

DrawCommand quad(Rect place, Blend blend = Blend::Normal) {
    DrawMesh mesh{nullptr, {}, blend};
    add_quad(mesh.triangles, place, {{0, 0}, {1, 1}}, Colour{1, 1, 1, 0.5f});
    return {mesh, screen};
}

PlacedList placed(std::vector<DrawCommand> commands) {
    return test::placed(std::move(commands), screen);
}

constexpr Rect moving{{100, 100}, {200, 200}};
constexpr Rect beneath{{0, 0}, {640, 360}};
constexpr Rect over{{150, 150}, {250, 250}};
constexpr Rect beside{{400, 100}, {500, 200}};
constexpr Rect over_over{{240, 240}, {300, 300}};

// In each pixel what is kept under comes first and what is kept over last; the commands that move, and all that lies
// between them or is added as light, are drawn.
TEST(KeptLayers, KeepsInEachPixelWhatLiesUnderAndOverAllThatMoves) {
    using enum Layer;
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        std::vector<std::size_t> moves;
        std::vector<Layer> layers;
    };
    const std::vector<Case> cases{
        {"under and over", {quad(beneath), quad(moving), quad(over)}, {1}, {Under, Drawn, Over}},
        {"beside, later", {quad(moving), quad(beside)}, {0}, {Drawn, Under}},
        {"over what lies over", {quad(moving), quad(over), quad(over_over)}, {0}, {Drawn, Over, Over}},
        {"added light", {quad(moving), quad(over, Blend::Add)}, {0}, {Drawn, Drawn}},
        {"between two that move",
         {quad(beneath), quad(moving), quad(over), quad(over_over)},
         {1, 3},
         {Under, Drawn, Drawn, Drawn}},
    };
    for (const Case& c : cases) {
        const auto keeps = [&](std::size_t i) { return std::ranges::find(c.moves, i) == c.moves.end(); };
        EXPECT_EQ(layers_of(placed(c.commands), keeps), c.layers) << c.name;
    }
}

// Nothing is kept until the commands have stood still for a while and drawing them again has cost what making the
// pictures does; a picture that holds a command that changed is given up at once.
TEST(KeptLayers, KeepsWhatStandsStillOnceThatPaysAndGivesItUpWhenItChanges) {
    KeptLayers kept;
    PlacedList shown = placed({quad(beneath), quad(moving), quad(over)});
    kept.forget(shown.footprints.size());
    const auto next = [&](std::vector<DrawCommand> commands) {
        PlacedList frame = placed(std::move(commands));
        const bool made = kept.update(frame, changes_between(shown, frame), screen).remade;
        shown = std::move(frame);
        return made;
    };
    int frames = 0;
    for (float x = 0; !next({quad(beneath), quad(moving.grown(Vec2(x))), quad(over)}); x = 1 - x)
        ASSERT_LT(++frames, 1000) << "the still commands are never kept";
    EXPECT_GT(frames, 9);
    EXPECT_EQ(kept.layer(0), Layer::Under);
    EXPECT_EQ(kept.layer(2), Layer::Over);

    next({quad(beneath), quad(moving), quad(over.grown(Vec2(1)))});
    EXPECT_EQ(kept.layer(0), Layer::Under);
    EXPECT_FALSE(kept.any(Layer::Over));
}

} // namespace
