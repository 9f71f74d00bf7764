/*
 * Builds scene objects from short XML templates and checks the fields they bind, the rectangles
 * they get and the messages for faulty ones. Most of the XML goes through make(), which gives the
 * finished object or throws a TemplateError. The last test looks up files of the kit by path
 * instead.
 */
#include "engine/package/resources.hpp"
#include "engine/templates/template.hpp"
#include "support/stage.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::HasSubstr;

// `ok` has to be bound or the object cannot be made, while `labels` may be absent or have gaps.
struct Form : Behaviour {
    Field<ui::Button> ok{this, "ok"};
    FieldList<ui::Text> labels{this, "labels", Need::Optional};
};
REGISTER_BEHAVIOUR(Form);

class Templates : public testing::Test, public test::Stage {};

TEST_F(Templates, PartsRepeatsAndSlotsBindFieldsOfTheirUser) {
    // The repeat runs i = 0, 1 and 2 and leaves out 1, so labels[1] stays empty. For i = 2 the
    // card lies at 2 % 2 * 230 - 115 = -115 and -(2 // 2) * 310 = -310. The button takes the place
    // of the slot and so shares its parent with the card's text.
    const Form& form = make(R"(<object behaviour="Form">
        <part name="card" params="n word=plain">
          <object size="100"><text field="labels[{n}]" value="{word} {n * 2 + 1}"/><slot/></object>
        </part>
        <repeat count="3" var="i"><card if="{i != 1}" n="{i}" at="{i % 2 * 230 - 115} {-(i // 2) * 310}"/></repeat>
        <card n="3" word="special"><button field="ok"/></card>
      </object>)")
                           .need<Form>();

    EXPECT_EQ(form.labels[0]->text(), "plain 1");
    EXPECT_EQ(form.labels.get(1), nullptr);
    EXPECT_EQ(form.labels[2]->object().position(), Vec3(-115, -310, 0));
    EXPECT_EQ(form.labels[3]->text(), "special 7");
    EXPECT_EQ(form.ok.object().parent(), form.labels[3]->object().parent());
}

TEST_F(Templates, AnchorsMarginsAndTraitsPlaceTheRectangle) {
    // With this trait on, pad:size beats the plain size, while long:size does not count: 20 units
    // around the middle (960, 540) give 950 to 970 and 530 to 550. Margins run left, top, right,
    // bottom, and y grows upwards, so a top margin of 20 ends at 1060.
    set_trait("pad", true);
    const std::pair<const char*, Rect> cases[] = {
        {R"(<object/>)", {{0, 0}, {1920, 1080}}},
        {R"(<object anchor="fill" margin="10 20 30 40"/>)", {{10, 40}, {1890, 1060}}},
        {R"(<object anchor="fill-top" pivot="top" size="0 100" margin="8 50" at="0 -5"/>)", {{8, 975}, {1912, 1075}}},
        {R"(<object anchor="bottom-right" pivot="right" size="100 50" at="-10 30"/>)", {{1810, 5}, {1910, 55}}},
        {R"(<object pad:size="20" size="200" long:size="2"/>)", {{950, 530}, {970, 550}}},
    };
    for (const auto& [xml, expected] : cases)
        EXPECT_EQ(make(xml).screen_rect(), expected) << xml;
    // An object anchored to the screen fills it whatever the scale and place of its parent.
    EXPECT_EQ(make(R"(<object scale="0.5" at="99 9"><object anchor="screen"/></object>)").child(0).screen_rect(),
              cases[0].second);
}

TEST_F(Templates, AFaultNamesItsLineAndCreatesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<object>\n<imag/></object>", "made.xml:2: 'imag' is no tag"},
        {"<object sise='3'/>", "'sise' of <object> is not known"},
        {"<object size='big'/>", "has 'big' where a number belongs"},
        {"<object behaviour='Form'/>", "Form.ok is not bound"},
        {"<object behaviour='Form'><text field='ok'/></object>", "which has no Button"},
        {"<object field='nobody'/>", "has the field 'nobody'"},
        {"<object at='{1 +}'/>", "no number or known name"},
        {"<text style='gaudy'/>", "there is no style 'gaudy'"},
        {"<object><part name='p'><p/></part><p/></object>", "contains itself"},
        {"<object><clip name='c'><track target='x' keys='0:1'/></clip></object>", "there is no 'x'"},
        {"<object>\n\n<object></object>", "made.xml:3: bad XML"},
        {"<object anchor='screen'><camera/></object>", "<camera> cannot be on or below"},
        {"<object>\n<lane/></object>", "made.xml:2: <lane> needs a <physics>"},
        {"<object anchor='screen'><object>\n<camera/></object></object>", "made.xml:2: <camera> cannot be on or below"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { make(xml); }, testing::ThrowsMessage<TemplateError>(HasSubstr(message))) << xml;
    frames(1);
    // Objects begun before a fault was found must not stay on the canvas.
    EXPECT_TRUE(world().find("Canvas")->children().empty());
}

TEST_F(Templates, PathsMatchWithoutRegardToCase) {
    EXPECT_EQ(resources().sprite("kit/RED_dot"), resources().sprite("Kit/red_dot"));
    EXPECT_TRUE(Template::load("kit/MOTIONS"));
    // The path would lead back to an existing file, yet the step upwards makes it fail, without an
    // exception.
    EXPECT_FALSE(instantiate("Kit/../Kit/motions"));
}

} // namespace
