#pragma once

#include "engine/ui/text.hpp"

/// Checks of names and national identity numbers, and small functions of text. None of them logs what it is given.
namespace game::StringSwitch {

enum class IdAgeCheckResult { NoName = -2, Invalid = -1, Minor = 0, Adult = 1 };

/// Eighteen characters, the last of them the right check character.
bool IsValidNumber(std::string_view numberID);
bool Judge(int totalNum, std::string_view LastNum);
/// Also stores the birth date and the age, unless those of a verified minor are stored.
IdAgeCheckResult GetIDIsAudlt(std::string_view strID, std::string_view playerName);
/// From a number of the right length; also the age.
void store_birth_date(std::string_view id);
IdAgeCheckResult judge_stored_birth_date();
/// Chinese characters, in one run or in two that are joined by a dot.
bool IsValidName(std::string_view name);

bool bCheckIsSpecialChar(char32_t c);
std::string SwitchSpecialSymbol(std::string_view name);
std::string SwitchCHTToGbCHS(std::string name);
std::string Md5Sum(std::string_view strToEncrypt);

engine::Colour HexToColor(std::string_view hex);
/// Colours the text from the first marker on.
std::string ApplyColorToTextAfterPlus(std::string text, std::string_view colorCode, char szCheckSymbol);
void SetTTTextColor(engine::ui::Text& text, bool isChange, std::string_view strColorChange,
                    std::string_view strColorNormal, char szCheckSymbol);

} // namespace game::StringSwitch
