#include "engine/package/resources.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/storage/files.hpp"

#include <algorithm>
#include <gmock/gmock.h>
#include <random>

namespace {

using namespace engine;

constexpr Pixels screen{320, 180};
constexpr Rect canvas{{0, 0}, {640, 360}};
constexpr Colour red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{}, black{0, 0, 0};

DrawCommand quad(Rect place, Colour colour, const Sprite* sprite = nullptr, Blend blend = Blend::Normal,
                 bool grey = false) {
    DrawMesh mesh{sprite, {}, blend, grey};
    add_quad(mesh.triangles, place, {{0, 0}, {1, 1}}, colour);
    return {mesh, canvas};
}

int greatest_difference(const Bitmap& a, const Bitmap& b) {
    int greatest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int channel = 0; channel < 3; ++channel)
            greatest = std::max(greatest, std::abs(a.pixels[i][channel] - b.pixels[i][channel]));
    return greatest;
}

class Drawing : public testing::Test {
protected:
    Region draw(std::vector<DrawCommand> commands) {
        Region redrawn = renderer.draw({canvas.max, black, std::move(commands)}, screen);
        picture = renderer.picture();
        return redrawn;
    }

    testing::AssertionResult shows(Vec2 point, Colour colour, float tolerance = 0.02f) const {
        const Vec3 seen =
            Vec3(picture.at(static_cast<int>(point.x / 2), screen.y - 1 - static_cast<int>(point.y / 2))) / 255.f;
        return testing::AssertionResult(glm::distance(seen, Vec3(colour.r, colour.g, colour.b)) <= tolerance)
               << fmt::format("{} shows {}", point, seen);
    }

    /// A sprite whose pixels come from a function of their column and row.
    const Sprite* sprite(Pixels size, const std::function<Colour(int, int)>& colour_at,
                         Rect covered = {{0, 0}, {1, 1}}) {
        Bitmap bitmap(size);
        for (int i = 0; Bitmap::Pixel & pixel : bitmap.pixels) {
            const Colour colour = colour_at(i % size.x, i / size.x) * 255;
            pixel = {colour.r, colour.g, colour.b, colour.a};
            ++i;
        }
        const auto file = folder.path() / fmt::format("{}.png", sprites.size());
        bitmap.save_png(file);
        return &sprites.emplace_back(Sprite{.file = file, .size = size, .covered = covered});
    }

    Services services;
    TemporaryFolder folder;
    std::deque<Sprite> sprites;
    Renderer& renderer = service<Offscreen>().renderer();
    Bitmap picture;
};

TEST_F(Drawing, BlendsAddsGreysAndClips) {
    DrawCommand faded = quad({{0, 0}, {100, 360}}, blue);
    faded.opacity = 0.5f;
    DrawCommand clipped = quad(canvas, white);
    clipped.clip = {{400, 0}, {500, 100}};
    draw({quad(canvas, red), faded, quad({{100, 0}, {200, 360}}, green.with_alpha(0.5f), nullptr, Blend::Add),
          quad({{200, 0}, {300, 360}}, green, nullptr, Blend::Normal, true), clipped});
    EXPECT_TRUE(shows({50, 50}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(shows({150, 50}, {1, 0.5f, 0}));
    EXPECT_TRUE(shows({250, 50}, {0.587f, 0.587f, 0.587f}));
    EXPECT_TRUE(shows({499, 99}, white));
    EXPECT_TRUE(shows({499, 101}, red));
    EXPECT_TRUE(shows({501, 99}, red));
}

TEST_F(Drawing, PutsATrimmedSpriteInItsPlaceTheRightWayUp) {
    const auto halves = [](int, int row) { return row < 8 ? red : blue.with_alpha(0.5f); };
    draw({quad({{0, 0}, {200, 200}}, white, sprite({16, 16}, halves, {{0.5f, 0.5f}, {1, 1}}))});
    EXPECT_TRUE(shows({150, 180}, red));
    EXPECT_TRUE(shows({150, 120}, {0, 0, 0.5f}));
    EXPECT_TRUE(shows({50, 180}, black));
    EXPECT_TRUE(shows({150, 50}, black));
}

TEST_F(Drawing, AveragesArtThatIsShownSmall) {
    const Sprite* stripes = sprite({256, 256}, [](int x, int) { return x % 4 == 0 ? white : black; });
    draw({quad({{0, 0}, {62, 62}}, white, stripes)});
    for (float x = 4; x < 58; x += 2)
        EXPECT_TRUE(shows({x, 30}, {0.25f, 0.25f, 0.25f}, 0.05f));
}

TEST_F(Drawing, TurnsABallsSkinWithIt) {
    // White about the top, red east of the centre, green west of it, and blue behind.
    const Sprite* skin = sprite({64, 32}, [](int x, int row) {
        return row < 10 ? white : x < 16 || x >= 48 ? blue : x >= 32 ? red : green;
    });
    const auto draw_ball = [&](Vec3 degrees) {
        draw({{DrawSphere{skin, {320, 180}, 100, from_euler(degrees)}, canvas}});
    };
    constexpr float lighting = 0.45f;
    draw_ball({0, 0, 0});
    EXPECT_TRUE(shows({340, 180}, red, lighting));
    EXPECT_TRUE(shows({300, 170}, green, lighting));
    EXPECT_TRUE(shows({330, 255}, white, lighting));
    EXPECT_TRUE(shows({400, 260}, black));
    draw_ball({0, 0, 90});
    EXPECT_TRUE(shows({330, 200}, red, lighting));
    draw_ball({0, 180, 0});
    for (float x = 310; x < 330; x += 2)
        EXPECT_TRUE(shows({x, 180}, blue, lighting)) << "there is no seam";
}

TEST_F(Drawing, LaysAllOutlinesUnderTheLetters) {
    const auto bars = lay_out_text("II", {.size = 200, .min_size = 200});
    draw({{DrawText{bars, {.origin = {320, 180}}, {.colour = white, .outline = red, .outline_width = 0.3f}}, canvas}});
    EXPECT_TRUE(shows({287, 180}, white));
    EXPECT_TRUE(shows({320, 180}, red));
    EXPECT_TRUE(shows({353, 180}, white));
    // The capitals are centred on the line.
    EXPECT_TRUE(shows({287, 180 + 69}, white));
    EXPECT_TRUE(shows({287, 180 - 69}, white));
    EXPECT_TRUE(shows({287, 180 + 79}, red));
    EXPECT_TRUE(shows({287, 180 - 79}, red));
}

TEST_F(Drawing, KeepsItsLettersWhenTheAtlasStartsAgain) {
    const auto text = [](std::string_view words, float size) {
        return DrawCommand{DrawText{lay_out_text(words, {.size = size, .min_size = size}), {.origin = {320, 180}}},
                           canvas};
    };
    draw({text("Baize", 60)});
    const Bitmap first = picture;
    for (float size = 560; size < 600; size += 2)
        draw({text("黑八台球俱乐部", size)});
    draw({text("Baize", 60)});
    EXPECT_EQ(greatest_difference(picture, first), 0);
}

TEST_F(Drawing, RedrawsOnlyWhatChanged) {
    const auto scene = [](float x) {
        return std::vector{quad(canvas, green), quad({{x, 10}, {x + 20, 30}}, red),
                           quad({{300, 200}, {600, 350}}, blue)};
    };
    draw(scene(10));
    EXPECT_TRUE(draw(scene(10)).rects().empty());
    const Region redrawn = draw(scene(14));
    ASSERT_EQ(redrawn.rects().size(), 1u);
    EXPECT_LT(area(redrawn.rects()[0]), 20 * 20);

    draw({quad({{0, 0}, {50, 50}}, red), quad(canvas, blue)});
    EXPECT_TRUE(draw({quad({{0, 0}, {90, 90}}, red), quad(canvas, blue)}).rects().empty()) << "it moved unseen";
}

// The rasteriser rounds a shape's pixels otherwise by where a redrawn part cuts it, and draws an upright rectangle
// either on its faster path, which filters and blends in eight bits and comes out up to two levels darker, or, where
// a triangle shares a block of the screen with it, as any other shape: layers one over another may then differ by five.
TEST_F(Drawing, GivesAfterAnyChangesWhatAFullRedrawGives) {
    constexpr int rounding = 5;
    std::mt19937 dice(7);
    const auto up_to = [&](float most) { return std::uniform_real_distribution<float>(0, most)(dice); };
    const Sprite* coin = resources().sprite("Balls/icon_3");
    const Sprite* skin = resources().sprite("Balls/skin_9");
    const auto words = lay_out_text("Ågj 黑八", {.size = 50, .min_size = 50});
    const auto any_command = [&]() -> DrawCommand {
        const Vec2 at{up_to(640), up_to(360)};
        const Rect place = Rect{at, at}.grown({up_to(150), up_to(100)});
        const Colour colour{up_to(1), up_to(1), up_to(1), dice() % 2 ? 1 : up_to(1)};
        const Vec2 along = dice() % 2 ? Vec2(1, 0) : heading(up_to(360)) * up_to(2);
        switch (dice() % 4) {
        case 0: return quad(place, colour);
        case 1: return quad(place, colour, coin);
        case 2: return {DrawSphere{skin, at, up_to(40)}, canvas};
        default:
            return {DrawText{words, {along, {-along.y, along.x}, at}, {colour, {}, red, 0.15f, 0.1f}},
                    place.grown(Vec2(60))};
        }
    };

    Renderer afresh;
    std::vector<DrawCommand> commands(30);
    std::ranges::generate(commands, any_command);
    for (int frame = 0; frame < 200; ++frame) {
        // For long stretches only the upper commands change, which lets the lower ones be kept as a layer.
        const std::size_t lowest = frame % 50 < 40 ? commands.size() * 2 / 3 : 0;
        const auto any = [&] {
            return commands.begin() + static_cast<long>(lowest + dice() % (commands.size() - lowest));
        };
        switch (frame % 4) {
        case 0: commands.insert(any(), any_command()); break;
        case 1: std::iter_swap(any(), any()); break;
        case 2: commands.erase(any()); break;
        default: *any() = any_command();
        }
        draw(commands);
        afresh.draw({canvas.max, white}, screen);
        afresh.draw({canvas.max, black, commands}, screen);
        ASSERT_LE(greatest_difference(picture, afresh.picture()), rounding) << "frame " << frame;
    }
}

// The unseen window keeps its pixels, so each present copies only what changed.
TEST(Presenting, KeepsTheWindowAsThePictureWhileOnlyPartsAreCopied) {
    Services services;
    Offscreen window(screen);
    std::vector commands{quad(canvas, green), quad({{10, 10}, {40, 40}}, red), quad({{300, 200}, {600, 350}}, blue)};
    for (int frame = 0; frame < 6; ++frame) {
        window.renderer().draw({canvas.max, black, commands}, screen);
        window.present();
        ASSERT_EQ(greatest_difference(window.shown(), window.renderer().picture()), 0) << "frame " << frame;
        commands[1] = quad({{10.f + 90 * frame, 10.f + 40 * frame}, {40.f + 90 * frame, 40.f + 40 * frame}}, red);
        commands[2].opacity = frame % 2 ? 1 : 0.5f;
    }
}

// Each rectangle that the window is asked to show costs a request that is waited for, so close ones go as one; what
// was copied must all be among them.
TEST(Presenting, AsksTheWindowToShowAllThatChangedInFewerRectangles) {
    Services services;
    Offscreen window(screen);
    const auto scene = [](float shift) {
        std::vector commands{quad(canvas, green)};
        for (const Vec2 corner : {Vec2(20, 20), Vec2(560, 20), Vec2(20, 280), Vec2(560, 280)})
            commands.push_back(quad({corner + shift, corner + shift + 40.f}, red));
        return commands;
    };
    window.renderer().draw({canvas.max, black, scene(0)}, screen);
    window.present();
    const Region redrawn = window.renderer().draw({canvas.max, black, scene(8)}, screen);
    const Region shown = window.present();
    ASSERT_GT(redrawn.rects().size(), 1u);
    EXPECT_LT(shown.rects().size(), redrawn.rects().size());
    for (const Rect& rect : redrawn.rects())
        EXPECT_TRUE(std::ranges::any_of(shown.rects(), [&](const Rect& whole) { return whole.overlap(rect) == rect; }))
            << "a redrawn part is not shown";
    EXPECT_EQ(greatest_difference(window.shown(), window.renderer().picture()), 0);
}

// A first picture drawn straight into the window is the one that the picture would have been, but for a step of
// rounding in blending into the window's format, and the next frame, drawn afresh, is presented whole.
TEST(Presenting, DrawsAFirstPictureStraightIntoTheWindowAsItWouldHaveKeptIt) {
    Services services;
    Offscreen window(screen);
    const std::vector commands{quad(canvas, green), quad({{10, 10}, {300, 40}}, red.with_alpha(0.5f)),
                               quad({{300, 200}, {600, 350}}, blue)};
    window.renderer().draw_into_window({canvas.max, black, commands}, screen);
    const Bitmap first = window.shown();
    window.renderer().draw({canvas.max, black, commands}, screen);
    EXPECT_LE(greatest_difference(first, window.renderer().picture()), 1);
    EXPECT_EQ(area(window.present().rects().front()), screen.x * screen.y);
}

TEST_F(Drawing, ReleasesTexturesThatLeftTheScreen) {
    draw({quad(canvas, white, resources().sprite("Balls/icon_3"))});
    const std::size_t one_icon = renderer.texture_bytes();
    const DrawList other{canvas.max, black, {quad(canvas, white, resources().sprite("Balls/icon_4"))}};
    renderer.draw(other, screen);
    EXPECT_EQ(renderer.texture_bytes(), 2 * one_icon);
    for (int frame = 0; frame < 2 * 60 * 60; ++frame)
        renderer.draw(other, screen);
    EXPECT_EQ(renderer.texture_bytes(), one_icon);
}

// A sprite that is first drawn small is never uploaded at its full size, which a large picture would hold twice.
TEST_F(Drawing, UploadsOnlyTheCopyThatASpriteIsFirstDrawnWith) {
    const Sprite* stripes = sprite({256, 256}, [](int x, int) { return x % 4 == 0 ? white : black; });
    draw({quad({{0, 0}, {62, 62}}, white, stripes)});
    EXPECT_EQ(renderer.texture_bytes(), 33 * 33 * sizeof(Bitmap::Pixel)); // an odd side, for 31 on the screen
}

// A sprite that is only drawn small keeps only its small copy, and shows as before when it is drawn large again.
TEST_F(Drawing, ReleasesTheCopiesOfASpriteThatAreNoLongerDrawn) {
    const Sprite* stripes = sprite({256, 256}, [](int x, int) { return x % 4 == 0 ? white : black; });
    const auto at_size = [&](float size) { return std::vector{quad({{0, 0}, {size, size}}, white, stripes)}; };
    draw(at_size(512));
    const Bitmap large = picture;
    for (int frame = 0; frame < 2 * 60 * 60; ++frame)
        draw(at_size(62 + frame % 2));
    EXPECT_EQ(renderer.texture_bytes(), 33 * 33 * sizeof(Bitmap::Pixel)); // an odd side, for 31 on the screen
    draw(at_size(512));
    EXPECT_EQ(greatest_difference(picture, large), 0);
}

} // namespace
