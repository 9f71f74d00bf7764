#include "game/state/string_switch.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/digest.hpp"
#include "engine/core/strings.hpp"
#include "framework/game_model.hpp"
#include "game/state/game_manager.hpp"

namespace game::StringSwitch {

using namespace engine;

namespace {

constexpr std::array id_weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view check_characters = "10x98765432"; // by the remainder of the weighted sum
constexpr std::size_t id_length = 18, old_id_length = 15, birth_date_start = 6, birth_date_length = 8;
constexpr const char* birth_date_key = "qv_rh5w_player_birthday";
constexpr int adult_age = 18, greatest_age = 120;

/// The ASCII symbols, and the punctuation of the Latin-1, general, Chinese and full-width blocks.
constexpr std::pair<char32_t, char32_t> special_ranges[] = {
    {0x21, 0x2F},     {0x3A, 0x40},     {0x5B, 0x60},     {0x7B, 0x7E},     {0xA1, 0xA1},     {0xA7, 0xA7},
    {0xAB, 0xAB},     {0xB6, 0xB7},     {0xBB, 0xBB},     {0xBF, 0xBF},     {0x2010, 0x2027}, {0x2030, 0x205E},
    {0x2E00, 0x2E4F}, {0x3001, 0x3003}, {0x3008, 0x3011}, {0x3014, 0x301F}, {0x30FB, 0x30FB}, {0xFE10, 0xFE19},
    {0xFE30, 0xFE61}, {0xFF01, 0xFF03}, {0xFF05, 0xFF0A}, {0xFF0C, 0xFF0F}, {0xFF1A, 0xFF1B}, {0xFF1F, 0xFF20},
    {0xFF3B, 0xFF3D}, {0xFF3F, 0xFF3F}, {0xFF5B, 0xFF5B}, {0xFF5D, 0xFF5D}, {0xFF5F, 0xFF65}};

bool is_ideographs(std::u32string_view run) {
    return !run.empty() && std::ranges::all_of(run, [](char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; });
}

std::string birth_date_in(std::string_view id) {
    return id.size() == id_length ? std::string(id.substr(birth_date_start, birth_date_length))
                                  : "19" + std::string(id.substr(birth_date_start, birth_date_length - 2));
}

/// By the year alone, except in the year of coming of age. None when the date is not one of a living person.
std::optional<int> age_at(std::string_view birth_date) {
    if (birth_date.size() != birth_date_length)
        return std::nullopt;
    const auto year = parse_number<int>(birth_date.substr(0, 4));
    const auto month = parse_number<int>(birth_date.substr(4, 2));
    const auto day = parse_number<int>(birth_date.substr(6, 2));
    const DateTime::Fields now = wall_clock().now().fields();
    if (!year || !month || !day || *year < now.year - greatest_age || *year > now.year)
        return std::nullopt;
    const int age = now.year - *year;
    return age == adult_age && std::pair(now.month, now.day) < std::pair(*month, *day) ? age - 1 : age;
}

IdAgeCheckResult judge_birth_date(std::string_view birth_date) {
    const auto age = age_at(birth_date);
    if (!age)
        return IdAgeCheckResult::Invalid;
    return *age >= adult_age ? IdAgeCheckResult::Adult : IdAgeCheckResult::Minor;
}

} // namespace

bool IsValidNumber(std::string_view numberID) {
    if (numberID.size() != id_length || numberID.find_first_not_of("0123456789") < id_weights.size())
        return false;
    int sum = 0;
    for (std::size_t i = 0; i < id_weights.size(); ++i)
        sum += (numberID[i] - '0') * id_weights[i];
    return Judge(sum, numberID.substr(id_weights.size()));
}

bool Judge(int totalNum, std::string_view LastNum) {
    return lower_case(LastNum) ==
           check_characters.substr(static_cast<std::size_t>(totalNum) % check_characters.size(), 1);
}

IdAgeCheckResult GetIDIsAudlt(std::string_view strID, std::string_view playerName) {
    if (playerName.empty())
        return IdAgeCheckResult::NoName;
    if (strID.size() != id_length && strID.size() != old_id_length)
        return IdAgeCheckResult::Invalid;
    if (Billiard::GameModel::Instance().UserRealNameState != Billiard::RealNameState::Minor)
        store_birth_date(strID);
    return judge_birth_date(birth_date_in(strID));
}

void store_birth_date(std::string_view id) {
    const std::string birth_date = birth_date_in(id);
    StoredText{birth_date_key} = birth_date;
    if (const auto age = age_at(birth_date))
        state().UserAge = *age;
}

IdAgeCheckResult judge_stored_birth_date() {
    return judge_birth_date(StoredText(birth_date_key, "0").get());
}

bool IsValidName(std::string_view name) {
    const std::u32string characters = decode_utf8(name);
    const auto dot = characters.find_first_of(U"·•");
    return is_ideographs(characters.substr(0, dot)) &&
           (dot == characters.npos || is_ideographs(characters.substr(dot + 1)));
}

bool bCheckIsSpecialChar(char32_t c) {
    return std::ranges::any_of(special_ranges,
                               [c](const auto& range) { return c >= range.first && c <= range.second; });
}

std::string SwitchSpecialSymbol(std::string_view name) {
    std::u32string characters = decode_utf8(name);
    std::ranges::replace_if(characters, bCheckIsSpecialChar, U'·');
    return encode_utf8(characters);
}

std::string SwitchCHTToGbCHS(std::string name) {
    log::info("玩家姓名繁体转换简体：");
    return name;
}

std::string Md5Sum(std::string_view strToEncrypt) {
    return md5(strToEncrypt);
}

Colour HexToColor(std::string_view hex) {
    std::string text = "#";
    for (const char digit : hex)
        text.append(hex.size() == 4 ? 2 : 1, digit);
    return Colour::parse(text).value_or(transparent);
}

std::string ApplyColorToTextAfterPlus(std::string text, std::string_view colorCode, char szCheckSymbol) {
    const auto marker = text.find(szCheckSymbol);
    if (marker == text.npos)
        return text;
    return fmt::format("{}<color=#{}>{}</color>", text.substr(0, marker), colorCode, text.substr(marker));
}

void SetTTTextColor(ui::Text& text, bool isChange, std::string_view strColorChange, std::string_view strColorNormal,
                    char szCheckSymbol) {
    const Colour colour = HexToColor(isChange ? strColorChange : strColorNormal) * 255;
    const std::string code =
        fmt::format("{:02X}{:02X}{:02X}", std::lround(colour.r), std::lround(colour.g), std::lround(colour.b));
    text.set_text(ApplyColorToTextAfterPlus(text.text(), code, szCheckSymbol));
}

} // namespace game::StringSwitch
