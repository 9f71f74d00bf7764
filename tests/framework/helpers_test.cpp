// The pool, and the small behaviours and functions that screens share.
#include "framework/event_trigger_listener.hpp"
#include "framework/multi_key_dictionary.hpp"
#include "framework/pool_manager.hpp"
#include "framework/timer_tools.hpp"
#include "framework/ui_gradient.hpp"
#include "game/state/language_manager.hpp"
#include "support/bare_game.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;

class Helpers : public test::BareGame {
protected:
    SceneObject& holder = make(R"(<object size="400 300"/>)");
};

// The pool goes by template name: the second load gets the parked object back, and the third makes
// a new one because none is left parked. The object takes the new parent's 50 by 60, though it was
// first loaded under a holder of 400 by 300. shown() speaks of the object's own switch, as it is
// true here under an inactive parent.
TEST_F(Helpers, AParkedObjectIsTakenOutAgainByNameAndFillsItsNewParent) {
    PoolManager& pool = *PoolManager::Ins();
    SceneObject* first = pool.LoadPrefab(holder, "Boot/window");
    pool.Dispose(*first);
    EXPECT_FALSE(first->shown());
    SceneObject& other = make(R"(<object size="50 60" at="9 9" active="false"/>)");
    EXPECT_EQ(pool.LoadPrefab(other, "Boot/window"), first);
    EXPECT_TRUE(first->shown() && first->parent() == &other);
    EXPECT_EQ(first->size(), Vec2(50, 60));
    EXPECT_NE(pool.LoadPrefab(other, "Boot/window"), first);
    EXPECT_EQ(pool.LoadPrefab(other, "No/such/template"), nullptr);
}

// Children "0" to "94" are parked in order and the pool keeps 90, so the five oldest go and "5"
// comes first.
TEST_F(Helpers, ParkingChildrenKeepsTheNewestNinety) {
    for (int i = 0; i < 95; ++i)
        holder.add_child(std::to_string(i));
    PoolManager::Ins()->DisposeChildren(holder);
    frames(1);
    const SceneObject& parked = PoolManager::Ins()->object();
    EXPECT_EQ(parked.children().size(), 90u);
    EXPECT_EQ(parked.child(0).name, "5");
}

// The toast is still up after 0.5 s and has removed itself from the holder by 1.5 s.
TEST_F(Helpers, AToastShowsItsTextAndGoesByItself) {
    PoolManager::TipsLife(holder, "Not enough gold");
    wait(0.5);
    EXPECT_EQ(holder.get_below<ui::Text>()->text(), "Not enough gold");
    wait(1);
    EXPECT_TRUE(holder.children().empty());
}

// A "#" marks a text for rewording. In the first text the spaces go, the number between the hashes
// becomes the text of that id, and what follows the second hash is dropped. The second text has no
// hash and keeps its space. In the third nothing follows the hash, so just "end" is left.
TEST_F(Helpers, APanelWordsItsMarkedTexts) {
    const SceneObject& panel = make(R"(<object behaviour="PanelBase">
        <text field="TextAry[0]" value="a b #100150#dropped"/>
        <text field="TextAry[1]" value="left alone"/>
        <text field="TextAry[2]" value="end #"/>
    </object>)");
    EXPECT_EQ(panel.child(0).need<ui::Text>().text(), "ab" + text_of("100150"));
    EXPECT_EQ(panel.child(1).need<ui::Text>().text(), "left alone");
    EXPECT_EQ(panel.child(2).need<ui::Text>().text(), "end");
}

// One string gathers all three callbacks, so the comparison checks their order too. Get is called
// three times for one image, and the callbacks set earlier must survive the later calls.
TEST_F(Helpers, AListenerHearsAPressOnAPlainImage) {
    SceneObject& image = make(R"(<image size="100"/>)");
    std::string heard;
    EventTriggerListener::Get(image).onPress = [&](SceneObject&) { heard += "down "; };
    EventTriggerListener::Get(image).DesPress = [&](SceneObject&) { heard += "up "; };
    EventTriggerListener::Get(image).onClick = [&](SceneObject&) { heard += "click"; };
    tap({0, 0});
    EXPECT_EQ(heard, "down up click");
}

// The heights -10 and 30 give shares of 0 and 1, whatever x is. The offset of 0.5 is taken off and
// the result does not go below 0: the low corner stays plain red and the high one is an even mix
// of red and blue.
TEST(UIGradient, RunsFromTheLowestVertexToTheHighestLessItsOffset) {
    UIGradient effect;
    effect.gradient = {Colour{1, 0, 0, 1}, Colour{0, 0, 1, 1}};
    effect.Offset = 0.5f;
    std::vector<engine::Vertex> corners{{{7, -10}}, {{-3, 30}}};
    effect.modify(corners);
    EXPECT_EQ(corners[0].colour, (Colour{1, 0, 0, 1}));
    EXPECT_EQ(corners[1].colour, (Colour{0.5f, 0, 0.5f, 1}));
}

// The index operator adds what it does not find, so ContainsKey must look without it. A size would
// be 2 if asking for (1, "b") or (2, "a") had added an entry.
TEST(MultiKeyDictionary, AskingForAPairLeavesTheDictionaryAsItWas) {
    MultiKeyDictionary<int, std::string, int> dictionary;
    dictionary[1]["a"] = 2;
    EXPECT_TRUE(dictionary.ContainsKey(1, "a"));
    EXPECT_FALSE(dictionary.ContainsKey(1, "b"));
    EXPECT_FALSE(dictionary.ContainsKey(2, "a"));
    EXPECT_EQ(dictionary.size(), 1);
    EXPECT_EQ(dictionary[1].size(), 1);
}

TEST_F(Helpers, TimesAreWrittenAsClocksAndReadFromDateHeaders) {
    EXPECT_EQ(TimerTools::TimerIntToString(3725, true), "01:02:05");
    // Without the hours the minutes run past 59: 3725 s is 62 min and 5 s.
    EXPECT_EQ(TimerTools::TimerIntToString(3725, false), "62:05");
    EXPECT_EQ(TimerTools::GetSecondInterval(1700000000, 1700000600), -600);
    // This difference does not fit in a long long, so it is held at INT_MAX instead of wrapping
    // round.
    EXPECT_EQ(TimerTools::GetSecondInterval(LLONG_MAX, -1), INT_MAX);
    EXPECT_EQ(TimerTools::FormattingGMT("Tue, 14 Nov 2023 22:13:20 GMT").unix_seconds(), 1700000000);
    // 06:13:20 in a zone eight hours ahead is 22:13:20 GMT of the day before, the same second as
    // above.
    EXPECT_EQ(TimerTools::FormattingGMT("Wed, 15 Nov 2023 06:13:20 GMT+0800").unix_seconds(), 1700000000);
    EXPECT_EQ(TimerTools::FormattingGMT("soon").fields().year, 1);
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre("时间转换错误..."));
}

} // namespace
