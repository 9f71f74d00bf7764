/*
 * Cleans symbols out of names, computes digests and wraps part of a text in colour tags. For the
 * colouring, SetTTTextColor() picks one of two hex colours, normalises it through HexToColor() and
 * lets ApplyColorToTextAfterPlus() insert the tags. The functions keep no state between calls.
 */
#include "game/state/string_switch.hpp"

#include "engine/core/digest.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace game::StringSwitch {

using namespace engine;

namespace {

/// The ASCII symbols, and the punctuation of the Latin-1, general, Chinese and full-width blocks.
constexpr std::pair<char32_t, char32_t> special_ranges[] = {
    {0x21, 0x2F},     {0x3A, 0x40},     {0x5B, 0x60},     {0x7B, 0x7E},     {0xA1, 0xA1},     {0xA7, 0xA7},
    {0xAB, 0xAB},     {0xB6, 0xB7},     {0xBB, 0xBB},     {0xBF, 0xBF},     {0x2010, 0x2027}, {0x2030, 0x205E},
    {0x2E00, 0x2E4F}, {0x3001, 0x3003}, {0x3008, 0x3011}, {0x3014, 0x301F}, {0x30FB, 0x30FB}, {0xFE10, 0xFE19},
    {0xFE30, 0xFE61}, {0xFF01, 0xFF03}, {0xFF05, 0xFF0A}, {0xFF0C, 0xFF0F}, {0xFF1A, 0xFF1B}, {0xFF1F, 0xFF20},
    {0xFF3B, 0xFF3D}, {0xFF3F, 0xFF3F}, {0xFF5B, 0xFF5B}, {0xFF5D, 0xFF5D}, {0xFF5F, 0xFF65}};

} // namespace

bool bCheckIsSpecialChar(char32_t c) {
    return std::ranges::any_of(special_ranges,
                               [c](const auto& range) { return c >= range.first && c <= range.second; });
}

std::string SwitchSpecialSymbol(std::string_view name) {
    // Replacing works on whole code points, so a symbol of several bytes becomes one dot. The dot
    // itself lies in the ranges and is replaced by itself, so a second pass changes nothing.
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
    // Four digits are the short form and each is doubled: "F80A" becomes "#FF8800AA". Any other
    // length is passed on as it is.
    for (const char digit : hex)
        text.append(hex.size() == 4 ? 2 : 1, digit);
    return Colour::parse(text).value_or(transparent);
}

std::string ApplyColorToTextAfterPlus(std::string text, std::string_view colorCode, char szCheckSymbol) {
    const auto marker = text.find(szCheckSymbol);
    // The marker belongs to the coloured part: "40+8" with '+' and "FF0000" gives
    // "40<color=#FF0000>+8</color>".
    if (marker == text.npos)
        return text;
    return fmt::format("{}<color=#{}>{}</color>", text.substr(0, marker), colorCode, text.substr(marker));
}

void SetTTTextColor(ui::Text& text, bool isChange, std::string_view strColorChange, std::string_view strColorNormal,
                    char szCheckSymbol) {
    const Colour colour = HexToColor(isChange ? strColorChange : strColorNormal) * 255;
    // Channels are rounded to whole bytes, so 0.5 becomes 127.5, then 128, written "80". Alpha is
    // left out of the tag.
    const std::string code =
        fmt::format("{:02X}{:02X}{:02X}", std::lround(colour.r), std::lround(colour.g), std::lround(colour.b));
    text.set_text(ApplyColorToTextAfterPlus(text.text(), code, szCheckSymbol));
}

} // namespace game::StringSwitch
