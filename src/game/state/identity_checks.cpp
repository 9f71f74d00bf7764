/*
 * Tests the form of names and identity numbers, and derives adult or minor from the birth date
 * inside a number. GetIDIsAudlt checks the length, may store the date through store_birth_date,
 * and judges it; judge_stored_birth_date later judges the stored date against the present day, so
 * the answer can change as the player grows older. IsValidNumber is a separate test of the digits
 * and the check character.
 */
#include "game/state/identity_checks.hpp"

#include "engine/core/clock.hpp"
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
    // Someone born on 20080615 is 18 by the year throughout 2026, but counts as 17 up to 14 June.
    // For other ages the birthday is not looked at.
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
    // The first character that is no digit may stand at index 17 at the earliest, where the check
    // character can be x; npos, for all digits, passes too.
    if (numberID.size() != id_length || numberID.find_first_not_of("0123456789") < id_weights.size())
        return false;
    int sum = 0;
    for (std::size_t i = 0; i < id_weights.size(); ++i)
        sum += (numberID[i] - '0') * id_weights[i];
    return Judge(sum, numberID.substr(id_weights.size()));
}

bool Judge(int totalNum, std::string_view LastNum) {
    // A sum of 167 leaves 2 on division by 11, which picks x; an X matches as well, being lowered
    // first.
    return lower_case(LastNum) ==
           check_characters.substr(static_cast<std::size_t>(totalNum) % check_characters.size(), 1);
}

IdAgeCheckResult GetIDIsAudlt(std::string_view strID, std::string_view playerName) {
    if (playerName.empty())
        return IdAgeCheckResult::NoName;
    // Must precede birth_date_in, whose substr throws on a text shorter than 6.
    if (strID.size() != id_length && strID.size() != old_id_length)
        return IdAgeCheckResult::Invalid;
    // Once the player is known as a minor, a further number is still judged but no longer replaces
    // the stored date and age.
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
    // With nothing stored, "0" fails the length test in age_at and the answer is Invalid.
    return judge_birth_date(StoredText(birth_date_key, "0").get());
}

bool IsValidName(std::string_view name) {
    const std::u32string characters = decode_utf8(name);
    const auto dot = characters.find_first_of(U"·•");
    // A second dot falls into the second run and fails there, and so does a dot at either end, as
    // an empty run is refused.
    return is_ideographs(characters.substr(0, dot)) &&
           (dot == characters.npos || is_ideographs(characters.substr(dot + 1)));
}

} // namespace game::StringSwitch
