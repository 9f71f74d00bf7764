// The language table, the paths of the venue's art, and the checks of names and identity numbers.
#include "engine/core/device.hpp"
#include "engine/core/strings.hpp"
#include "engine/templates/template.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/identity_checks.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/string_switch.hpp"
#include "support/bare_game.hpp"
#include "support/logged.hpp"

namespace {

using namespace game;
using namespace game::StringSwitch;
using Texts = test::BareGame;

// A known setting wins over the device: 1 on an English device still gives Traditional Chinese.
// With -1, and with the unknown 5, the device decides, and a device language that is none of the
// three gets the English texts and pictures with an empty code.
TEST_F(Texts, TheSettingChoosesTheLanguageAndOtherwiseTheDeviceDoes) {
    using enum engine::Device::Language;
    const std::tuple<int, engine::Device::Language, const char*, const char*, const char*, bool> cases[]{
        {-1, SimplifiedChinese, "CN", "zh-CN", "设置", false},
        {1, English, "CNT", "zh-TW", "設定", false},
        {2, SimplifiedChinese, "EN", "en-US", "Settings", true},
        {5, TraditionalChinese, "CNT", "zh-TW", "設定", false},
        {-1, Other, "", "en-US", "Settings", true}};
    for (const auto& [setting, of_device, code, folder, text, english_layout] : cases) {
        state().m_nLanguage = setting;
        engine::device().language = of_device;
        EXPECT_EQ(LanguageManager::GetMylangeuageData(), code);
        EXPECT_EQ(LanguageManager::GetLanguageImagePath("zi"), fmt::format("AllCountryImage/to/{}/zi", folder));
        EXPECT_EQ(text_of("100150"), text);
        // The layout and the trait are looked at only after this call, which has to follow each
        // change of the setting.
        LanguageManager::announce_language();
        EXPECT_EQ(LanguageManager::english_layout(), english_layout) << code;
        EXPECT_EQ(engine::has_trait("en"), english_layout) << code;
    }
    // An id without a text comes back as it is.
    EXPECT_EQ(text_of("999999"), "999999");
}

TEST_F(Texts, TheCatalogsAndRoomsAreWordedInEveryLanguage) {
    const test::Logged logged;
    // Sets drop equal entries, so their size tells how many different wordings were seen: the last
    // cue needs three, while the last room may read the same in two languages.
    std::set<std::string> last_rooms, last_cues;
    for (const int language : {LanguageSetting::Simplified, LanguageSetting::Traditional, LanguageSetting::English}) {
        state().m_nLanguage = language;
        // The lists are filled again in each round, after the language has been set, because they
        // hold finished texts.
        state().Managerinit();
        DefineData::Ins()->Init();
        // An ASSERT, since `back()` below must not run on an empty list.
        ASSERT_EQ(state().listCueAttribute.size(), 26u);
        last_cues.insert(state().listCueAttribute.back().strDescribe);
        last_rooms.insert(DefineData::Ins()->NameList.at(9));
        // Names stand alone or before a suffix, so a blank at either end would show.
        for (const std::string& name : state().list_strMyRankName)
            EXPECT_EQ(engine::trimmed(name), name) << language;
        for (const auto& cue : state().listCueAttribute)
            EXPECT_EQ(engine::trimmed(cue.strCueName), cue.strCueName) << language;
    }
    EXPECT_EQ(last_cues.size(), 3u);
    EXPECT_GT(last_rooms.size(), 1u);
    EXPECT_EQ(logged.count("in place of its text"), 0);
}

TEST(RoomArt, Only134CodesHaveAPath) {
    int known = 0;
    // Each code with a path adds 1, as true counts as 1 in the sum; the range runs from -1 to
    // 309,999.
    for (int code = -1; code < 310'000; ++code)
        known += !DefineData::LoadTexturestr(code).empty();
    EXPECT_EQ(known, 134);
    // In this code and the next, the digits before the last three come back as the folder after
    // UpLevel, 10 and 4, and the last digit as a later folder, 3 and 2.
    EXPECT_EQ(DefineData::LoadTexturestr(10013), "BallRoom/UpLevel/10/Buddy/3/7_SkeletonData");
    EXPECT_EQ(DefineData::LoadTexturestr(4042), "BallRoom/UpLevel/4/RoomTable/2/2");
    EXPECT_EQ(DefineData::LoadTexturestr(300010), "BallRoom/Scalepicture/10");
}

TEST(Identity, ANumberNeedsItsCheckCharacterAndANameItsIdeographs) {
    // The last character is checked against the weighted sum of the 17 digits before it, modulo
    // 11. In the last number only the 7 counts, with weight 2: 14 leaves 3, for which the check
    // character is 9. The numbers made mostly of zeros hold no real birth date, so this check does
    // not ask for one.
    for (const char* number : {"11010519491231002X", "11010519491231002x", "000000000000000001", "000000000000000079"})
        EXPECT_TRUE(IsValidNumber(number)) << number;
    for (const char* number :
         {"110105194912310021", "11010519491231002", "11010519491231002X0", "1101051949123100X2", ""})
        EXPECT_FALSE(IsValidNumber(number)) << number;
    // Two different dots may join the parts of a name, U+00B7 and U+2022.
    for (const char* name : {"张三", "阿依·木汗", "阿依•木汗"})
        EXPECT_TRUE(IsValidName(name)) << name;
    // A dot must stand alone between two parts, and only one is accepted. The last entry ends in
    // the first byte of an unfinished UTF-8 character.
    for (const char* name : {"", "张三 ", "Zhang", "·张", "张·", "阿··木", "阿·依·木", "张\xE4"})
        EXPECT_FALSE(IsValidName(name)) << name;
}

TEST_F(Texts, AdulthoodBeginsOnTheEighteenthBirthdayAndNothingPersonalIsLogged) {
    using enum IdAgeCheckResult;
    const test::Logged logged;
    // The first two birthdays are one day apart, and the day of the check falls on the first of
    // them, so that person is already 18 and the other still 17. The order of the cases matters:
    // an invalid number leaves UserAge alone, so the last three still show the 76 of the case
    // before them.
    const std::tuple<const char*, IdAgeCheckResult, int> cases[]{
        {"110105200706100021", Adult, 18},   {"110105200706110021", Minor, 17},   {"110105491231002", Adult, 76},
        {"110105190401010021", Invalid, 76}, {"110105202601010021", Invalid, 76}, {"1101052000ab010021", Invalid, 76}};
    for (const auto& [number, result, age] : cases) {
        EXPECT_EQ(GetIDIsAudlt(number, SwitchCHTToGbCHS("张三")), result) << number;
        EXPECT_EQ(state().UserAge, age);
    }
    EXPECT_EQ(GetIDIsAudlt("110105200706100021", ""), NoName);
    // Six digits are enough to look for, since every number above begins with them.
    EXPECT_EQ(logged.count("张三") + logged.count("110105"), 0);
}

TEST_F(Texts, TheTailOfATextIsColouredFromItsMarker) {
    auto& text = make(R"(<text value="Aim 4+2"/>)").need<ui::Text>();
    // The short colour has each digit doubled, f80 giving FF8800, and its fourth digit does not
    // reach the tag. The marker itself belongs to the coloured tail.
    SetTTTextColor(text, true, "f80c", "ffffff", '+');
    EXPECT_EQ(text.text(), "Aim 4<color=#FF8800>+2</color>");
    // Without the marker the text is returned unchanged, with no colour tag.
    EXPECT_EQ(ApplyColorToTextAfterPlus("Aim 4", "FF8800", '+'), "Aim 4");
}

} // namespace
