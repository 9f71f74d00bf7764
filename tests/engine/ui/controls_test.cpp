/*
 * Plays taps, drags, wheel turns and typing on small screens made from XML, and checks the state,
 * clicks and geometry of the controls. The points given to tap and drag count from the middle of
 * the screen, while calls on the input itself take screen positions. Tests that depend on layout
 * or on looks run a frame before they check them.
 */
#include "engine/ui/image_mesh.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/wording.hpp"
#include "support/stage.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;

class Controls : public testing::Test, public test::Stage {
protected:
    // Adds a handler beside those the button already has. Buttons counted in the same test share
    // one sum.
    void count_clicks(SceneObject& button) {
        button.need<ui::Button>().on_click(&button, [this] { ++clicks; });
    }

    int clicks = 0;
};

// The art reaches 10 units from the middle, yet a tap at 40 counts. A release at 200 is outside,
// and neither a disabled nor a covered button clicks, so the sum stays 1 until the cover is put
// behind the button.
TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverItselfUncoveredAndInteractable) {
    SceneObject& button = make(R"(<button size="20"/>)");
    count_clicks(button);
    tap({40, 40});
    EXPECT_EQ(clicks, 1) << "the touch area is larger than the art";
    drag({0, 0}, {200, 0});
    button.need<ui::Button>().set_interactable(false);
    tap({0, 0});
    button.need<ui::Button>().set_interactable(true);
    SceneObject& cover = make(R"(<object blocks="true"/>)");
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    cover.order = -1;
    tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ADisabledFaceGreysItsLabelsAndGivesBackWhatTheyWore) {
    constexpr const char* face = R"(sprite="Kit/button_buy" disabled-sprite="Kit/button_disabled" )"
                                 R"(disabled-colour="#DDD9E8" disabled-outline="#57506E")";
    SceneObject& button = make(fmt::format(R"(<button {} size="280 112">
        <text name="label" colour="#FFF4B0" outline="#125A28"/><text name="price" outline="#125A28"/>
        <button name="inner" size="40"><text name="own" outline="#7A1024"/></button>
      </button>)",
                                           face));
    frames(1);
    const auto look = [&](std::string_view name) {
        const auto& text = button.at<ui::Text>(name);
        return std::pair{text.colour, text.outline};
    };
    const auto green = std::pair{*Colour::parse("#FFF4B0"), *Colour::parse("#125A28")};
    const auto grey = std::pair{*Colour::parse("#DDD9E8"), *Colour::parse("#57506E")};

    button.need<ui::Button>().set_interactable(false);
    EXPECT_EQ(look("label"), grey);
    EXPECT_EQ(look("own").second, *Colour::parse("#7A1024")) << "a button inside keeps its own look";
    // Set while the button is disabled: enabling it may give back just what still wears the grey,
    // so this red has to survive.
    button.at<ui::Text>("price").colour = *Colour::parse("#E8323F");
    button.need<ui::Button>().set_interactable(true);
    EXPECT_EQ(look("label"), green);
    EXPECT_EQ(look("price").first, *Colour::parse("#E8323F")) << "what the screen's code chose meanwhile stands";

    // Disabled from the start, the label never showed its own outline, but the button must still
    // know it when it is enabled.
    SceneObject& made_off =
        make(fmt::format(R"(<button {} interactable="false"><text name="label" outline="#125A28"/></button>)", face));
    frames(1);
    EXPECT_EQ(made_off.at<ui::Text>("label").outline, grey.second);
    made_off.need<ui::Button>().set_interactable(true);
    EXPECT_EQ(made_off.at<ui::Text>("label").outline, green.second);
}

TEST_F(Controls, TwoTapsWithinOneFrameReachAClosingScreenOnce) {
    SceneObject& button = make(R"(<button size="200"/>)");
    count_clicks(button);
    button.need<ui::Button>().on_click(&button, &SceneObject::destroy);
    // Both taps arrive before a frame runs, so the second may come while the destroyed button is
    // still waiting to be removed.
    for (int i = 0; i < 2; ++i) {
        world().input().pointer_down(world().screen() / 2.f);
        world().input().pointer_up(world().screen() / 2.f);
    }
    frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AListTakesDragsFromItsButtonsGlidesAndStaysInRange) {
    // Ten rows of 200 make 2000 units in a window of 400, which shows -200 to 200. The tap at -300
    // lies where row2 continues below the window.
    SceneObject& list =
        make(R"(<scroll size="400"><object anchor="top" pivot="top" size="400 0" layout="column" hug="true">
        <repeat count="10"><button name="row{i}" size="400 200"/></repeat></object></scroll>)");
    auto& view = list.need<ui::ScrollView>();
    count_clicks(list.at("row1"));
    count_clicks(list.at("row2"));
    tap({0, -300});
    EXPECT_EQ(clicks, 0) << "a row outside the window is cut off";

    // Starts on row1, but the movement turns the press into a scroll, so the row gets no click.
    // The list must then glide on after the release.
    drag({0, -100}, {0, 60});
    const float released = view.position();
    wait(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.position(), released + 0.05f);

    // Turns far past the end; the list has to stop with the bottom of its last row at the bottom
    // of the window.
    world().input().wheel(world().screen() / 2.f, -50);
    wait(3);
    EXPECT_NEAR(list.at("row9").screen_rect().min.y, list.screen_rect().min.y, 4);
    view.reveal(list.at("row1"));
    tap({0, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AListWithNothingInItStaysStill) {
    make(R"(<scroll size="400"/>)");
    drag({0, -100}, {0, 60});
    world().input().wheel(world().screen() / 2.f, -5);
    wait(1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

// The first \"lost\" comes before the field is tapped and is ignored, as is text still being
// composed. The line break is dropped and the limit of 3 characters, not bytes, leaves two signs
// and \"<\"; Backspace takes the \"<\" away. Typing after Enter no longer reaches the field.
TEST_F(Controls, AnInputFieldCountsCharactersAndEndsOnEnter) {
    auto& field = make(R"(<input size="400 80" limit="3"><text field="input_text"/></input>)").need<ui::InputField>();
    std::string entered;
    field.on_end_edit(&field, [&](const std::string& text) { entered = text; });
    Input& input = world().input();
    input.type("lost");
    tap({0, 0});
    input.compose("tai");
    input.type("台\n球<b>");
    input.press(Key::Backspace);
    input.press(Key::Enter);
    input.type("lost");
    frames(1);
    EXPECT_EQ(entered, "台球");
    EXPECT_EQ(field.text(), "台球");
    EXPECT_FALSE(input.pressed(Key::Enter));
}

TEST_F(Controls, TogglesOfAGroupExcludeEachOtherAndASliderFollowsTheDrag) {
    SceneObject& form =
        make(R"(<object><toggle name="a" group="g" on="true" at="-200 0" size="90"><object name="on"/></toggle>
        <toggle name="b" group="g" at="200 0" size="90"/><slider at="0 300" size="400 20" max="8" whole="true"/></object>)");
    tap({200, 0});
    // A second tap must not switch the toggle off again, as its group keeps one on.
    tap({200, 0});
    EXPECT_TRUE(form.at<ui::Toggle>("b").is_on());
    EXPECT_FALSE(form.at("a/on").active());
    // The slider runs from -200 to 200, so x = 110 is 310 / 400 * 8 = 6.2, rounded to 6. It keeps
    // following although the pointer leaves it downwards.
    drag({-190, 300}, {110, 100});
    EXPECT_EQ(form.at<ui::Slider>("slider").value(), 6);
}

TEST_F(Controls, AFilledImageCoversThatShareOfItsRectangle) {
    // The share 0.625 suits the clockwise fill too: it is 225 degrees, or five of the eight equal
    // triangles of a square, so each way of filling covers 100 * 100 * 0.625 = 6250.
    auto& image = make(R"(<image colour="#fff" size="100" fill="0.625"/>)").need<ui::Image>();
    for (const auto from : {ui::FillFrom::Left, ui::FillFrom::Top, ui::FillFrom::Clockwise}) {
        image.fill_from = from;
        const std::vector<Vertex> mesh = image_mesh(image, image.object().rect());
        float area = 0;
        // Three vertices make a triangle, whose area is half the determinant of two edges; abs
        // lets either winding count.
        for (std::size_t i = 0; i < mesh.size(); i += 3)
            area += std::abs(Affine{mesh[i + 1].position - mesh[i].position, mesh[i + 2].position - mesh[i].position}
                                 .determinant()) /
                    2;
        EXPECT_NEAR(area, 6250, 1);
    }
}

TEST_F(Controls, ARowRecentresWhenTheLanguageChangesItsLabel) {
    SceneObject& row = make(R"(<object layout="row" gap="10"><object name="icon" size="50"/>
        <text name="label" id="go" size="900 50" hug="width"/></object>)");
    ui::wording().text = [](const std::string&) { return "A much longer word"; };
    ui::wording().on_change.emit();
    // The new text changes the label's width, and the row is laid out again within this frame.
    frames(1);
    EXPECT_EQ(row.at<ui::Text>("label").text(), "A much longer word");
    EXPECT_GT(row.at("label").size().x, 200);
    // The left edge of the icon and the right edge of the label add up to the canvas width just
    // when the row is centred.
    EXPECT_NEAR(row.at("icon").screen_rect().min.x + row.at("label").screen_rect().max.x, canvas_width, 0.01f);
}

} // namespace
