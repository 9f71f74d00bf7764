#pragma once

#include <string_view>

/// Checks of names and national identity numbers, and the age that they give. None of them logs what it is given.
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

} // namespace game::StringSwitch
