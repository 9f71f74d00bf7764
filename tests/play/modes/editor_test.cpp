// The stage editor and the developer's tools, through their fields and buttons.
#include "../match/match.hpp"
#include "game/modes/working_copy.hpp"
#include "game/table/power_slider.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

// Drives the stage editor and the developer's tools by typing into fields and pressing buttons,
// then compares the stage list, the working copy on disk and the messages. The editor tests start
// from two known stages, so index 0 or 1 names an existing stage and 2 is the place just past the
// end. Loading puts a stage on the table, while saving and inserting write the table back into the
// list, so what a save stores depends on the load before it. Refused entries must be closed
// through their message before the next one is typed.
constexpr const char* first = "0,-1,-9.92,0|1,1,-9.92,1";
constexpr const char* second = "0,-2,-9.92,0|2,2,-9.92,1";

/// Replaces what a field holds, and presses a button.
void submit(test::Play& play, std::string_view field, std::string_view entry, std::string_view button) {
    // The tap gives the field the focus. Twelve backspaces are more than the longest entry used
    // here, the ten digits of 2147483648, and an empty entry leaves the field blank.
    play("tap {}", field);
    for (int i = 0; i < 12; ++i)
        play("key backspace");
    if (!entry.empty())
        play("type {}", entry);
    play("tap {}", button);
    play("wait 0.4");
}

std::string take_message(test::Play& play) {
    // The text is read before the button is pressed, because pressing it dismisses the prompt.
    std::string message = play.text("DialogPrompt.text_info");
    play("tap DialogPrompt.btn_sure");
    return message;
}

class Editor : public testing::Test {
protected:
    Editor() {
        stages() = {first, second};
        play("tap HallUIManager.btn_setGameInfo");
        play("until StageEditor");
    }

    void load(std::string_view entry) { submit(play, "input_loadIndex", entry, "btn_loadPosition"); }
    void save(std::string_view entry) { submit(play, "input_saveIndex", entry, "btn_savePosition"); }
    void insert(std::string_view entry) { submit(play, "input_saveIndex", entry, "btn_insertPosition"); }
    static std::vector<std::string>& stages() { return state().list_strLoadByRead; }

    test::Match play;
};

TEST_F(Editor, ASavedStageLoadsWithEveryBallInItsPlace) {
    play.clear_table();
    play.pot(7);
    // A position with many decimals shows whether saving rounds it, since the places are compared
    // for exact equality below.
    play("place 9 5.25 0.123456");
    const driver::Json saved = play("table")["balls"];
    // Index 2 is one past the two stages, so the table is added as a third.
    save("2");
    // A new stage brings ball 7 back, which proves that its absence after loading comes from the
    // saved stage.
    play("tap btn_newStage");
    play("wait 0.2");
    EXPECT_EQ(play.ball(7)["living"], true);
    load("2");
    EXPECT_EQ(play.ball(7)["living"], false);
    for (int number = 0; number < 16; ++number) {
        if (number == 7)
            continue;
        const driver::Json& ball = saved[static_cast<std::size_t>(number)];
        EXPECT_EQ(play.place_of(number), Vec2(ball["x"].get<float>(), ball["z"].get<float>())) << number;
    }
}

TEST_F(Editor, AppendedStagesSurviveARewrite) {
    load("0");
    // With A for the first stage and B for the second, -1 appends: A B A. Inserting B at 3 gives A
    // B A B, inserting B at 0 gives B A B A B, and saving B over index 1 gives B B B A B.
    save("-1");
    load("1");
    insert("3");
    insert("0");
    save("1");
    EXPECT_THAT(stages(), ElementsAre(second, second, second, first, second));
    EXPECT_EQ(working_copy::LoadFromFile(), fmt::format("{1}\n{1}\n{1}\n{0}\n{1}\n", first, second));
    // The file was begun by this run, so writing it again and again sets no earlier copy aside.
    EXPECT_FALSE(exists(working_copy::path().replace_filename("Challenge.1.txt")));
}

TEST_F(Editor, TheWorkOfAnEarlierRunIsKept) {
    create_directories(working_copy::path().parent_path());
    // The file exists before the first save, as if left by a previous run. That save must move it
    // to a numbered name instead of overwriting it.
    engine::replace_file(working_copy::path(), "earlier");
    save("0");
    EXPECT_EQ(engine::read_file(working_copy::path().replace_filename("Challenge.1.txt")), "earlier");
}

TEST_F(Editor, WhatIsRefusedSaysWhyAndChangesNothing) {
    load("0");
    // Loading accepts 0 and 1 for two stages. Saving also accepts 2 and -1, so its list of
    // refusals differs.
    for (const auto& [entry, reason] : {std::pair{"", "请输入"}, {"2", "为1"}, {"-2", "为1"}, {"1.5", "whole"}}) {
        load(entry);
        EXPECT_THAT(take_message(play), HasSubstr(reason));
    }
    for (const auto& [entry, reason] :
         {std::pair{"", "请输入"}, {"3", "0~2关卡"}, {"-2", "索引错误"}, {"x", "whole"}}) {
        save(entry);
        EXPECT_THAT(take_message(play), HasSubstr(reason));
    }
    // A plain file in the folder's place makes the write fail. The stage list in memory must then
    // stay as it was too, which is checked at the end.
    engine::replace_file(working_copy::path().parent_path(), "a file where the folder should be");
    save("1");
    EXPECT_THAT(take_message(play), HasSubstr("could not be written"));
    // The loaded stage holds the cue ball and ball 1, so after this pot there is no ball left to
    // aim at and the stage is refused.
    play.pot(1);
    insert("1");
    EXPECT_THAT(take_message(play), HasSubstr("at least one"));
    EXPECT_THAT(stages(), ElementsAre(first, second));
    EXPECT_EQ(state().m_nSetChallengeInfoIndex, 0);
}

TEST(DeveloperTools, AreHiddenFromPlayers) {
    test::Match play;
    EXPECT_FALSE(play.shown("ChangeChallengeIndex"));
    play("enter 2");
    EXPECT_FALSE(play.shown("TableTestButtons") || play.shown("MyTestSet"));
}

TEST(DeveloperTools, SetTheNextStage) {
    test::Match play({.developer = true});
    // The first entry is accepted, plus sign included. The others must leave 12 in place;
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* entry : {"+12", "abc", "-1", "2147483648", ""}) {
        submit(play, "ChangeChallengeIndex.input_inputField", entry, "btn_changeIndex");
        if (*entry != '+') {
            EXPECT_THAT(take_message(play), HasSubstr(*entry ? "不合法" : "请输入"));
            play.until_lobby();
        }
        EXPECT_EQ(state().myChallengeIndex.get(), 12);
    }
    EXPECT_THAT(play.text("HallUIManager.list_textPlayModeInfo[2]"), HasSubstr("12"));
}

TEST(DeveloperTools, TuneTheTableAndForceResults) {
    test::Match play({.developer = true});
    state().m_nMyAccountLevel = 5;
    play("enter 2");
    play("tap btn_tuning");
    // Each good value is followed by an unreadable one in the same row, which must not disturb it:
    // row 2 stays at 0.75.
    for (const auto& [row, entry] : {std::pair{0, "500"}, {0, "x"}, {2, "0.75"}, {2, "x"}})
        submit(play, fmt::format("MyTestSet.input_inputField[{}]", row), entry,
               fmt::format("MyTestSet.btn_sure[{}]", row));
    EXPECT_EQ(state().m_nCuePower, 489);
    EXPECT_EQ(state().g_fColorBallLowSpeedDrag, 0.75f);
    play("tap btn_test");
    EXPECT_FALSE(state().g_nCanSetSpeedTooFastChangeFixTime);
    play("tap btn_shootForSetPower");
    play("wait 0.5");
    EXPECT_EQ(play("table")["moving"], true);
    play("tap btn_lose");
    EXPECT_TRUE(play.shown("failedLose"));

    const int diamonds = state().myDiamond;
    state().g_bIsUseDiamondReplay = true;
    play("enter 6");
    play("tap btn_win");
    // The forced win takes the best result of the lucky target, so the three prizes of the day are
    // counted at once.
    EXPECT_EQ(state().myDiamond.get(), diamonds + 10);
    EXPECT_EQ(state().g_nTodayLuckyShootGetReawrdCount.get(), 3);
}

} // namespace
