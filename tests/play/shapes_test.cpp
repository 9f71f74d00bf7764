// The two extreme shapes of window that --size takes, from the first start to the table.
#include "app/options.hpp"
#include "support/play.hpp"

namespace {

// Takes complete start options, so that language and window size vary together.
class Shapes : public testing::TestWithParam<app::Options> {};

TEST_P(Shapes, LayOutCleanlyFromTheFirstStartToTheTable) {
    test::Play play(GetParam());
    play("until NewPlayerRewardWindow");
    play("wait 1");
    play.audit("first-gift");
    // The order matters: each tap hits a button on the screen that the tap before it opened, from
    // the gift through the lobby to the table's settings.
    const std::pair<const char*, const char*> steps[] = {
        {"NewPlayerRewardWindow.GetAwardBtn", "first-reward"},
        {"GetReward.btn_anywhere", "first-sign-in"},
        {"DailySign.btn_close", "first-lobby"},
        {"HallUIManager.btnVsAI", "first-opponents"},
        {"HallUIManager.btnLevel[0]", "first-table"},
        {"UIManager.btn_setting", "first-table-settings"},
    };
    for (const auto& [target, picture] : steps) {
        play("tap {}", target);
        // Lets the new screen finish opening before its layout is audited.
        play("wait 2");
        play.audit(picture);
    }
    EXPECT_TRUE(play.shown("CueBallController"));
}

// Crosses three languages with two proportions, six shapes in all. Scaling gives the pixels: 4:3
// times 256 is 1024x768, and 21:9 times 120 is 2520x1080.
std::vector<app::Options> extreme_shapes() {
    constexpr int squarest_scale = 256, longest_scale = 120; // to 1024x768 and 2520x1080
    std::vector<app::Options> shapes;
    for (const char* language : {"en_US", "zh_CN", "zh_TW"})
        for (const auto& [proportion, scale] :
             {std::pair{app::squarest_window, squarest_scale}, {app::longest_window, longest_scale}})
            shapes.push_back(
                {.width = proportion.width * scale, .height = proportion.height * scale, .language = language});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(Extreme, Shapes, testing::ValuesIn(extreme_shapes()), test::look_name);

} // namespace
