/*
 * Turns moments, held as seconds since 1970, into local calendar fields and back through the C
 * library, which settles time zone and daylight saving. Parsing checks the shape, then the ranges,
 * and only then converts.
 */
#include "engine/core/clock.hpp"

#include "engine/core/strings.hpp"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

constexpr std::string_view full_pattern = "0000-00-00 00:00:00";
constexpr std::size_t date_length = 10;
/// Keeps a sum of frames that should be a whole second from reading as the second before.
constexpr double rounding_slack = 1e-4;

std::chrono::year_month_day calendar_date(const DateTime::Fields& fields) {
    return std::chrono::year(fields.year) / fields.month / fields.day;
}

bool matches_pattern(std::string_view text) {
    if (text.size() != date_length && text.size() != full_pattern.size())
        return false;
    // A 0 in the pattern takes any digit, other characters only themselves. A bare date is held
    // against the first ten.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (full_pattern[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != full_pattern[i])
            return false;
    return true;
}

} // namespace

DateTime DateTime::from(const Fields& fields) {
    // Months count from 0 here, and -1 leaves it to `mktime` to find whether daylight saving
    // holds.
    std::tm local{.tm_sec = fields.second,
                  .tm_min = fields.minute,
                  .tm_hour = fields.hour,
                  .tm_mday = fields.day,
                  .tm_mon = fields.month - 1,
                  .tm_year = fields.year - 1900,
                  .tm_isdst = -1};
    return DateTime(static_cast<double>(std::mktime(&local)));
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (!matches_pattern(text))
        return std::nullopt;
    // A bare date ends before position 11, so its time reads as 00:00:00.
    const auto number = [&](std::size_t start, std::size_t length) {
        return start < text.size() ? *parse_number<int>(text.substr(start, length)) : 0;
    };
    const Fields fields{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    // Checked before converting, because `from` would carry 2023-02-30 over to 2 March.
    if (!calendar_date(fields).ok() || fields.hour > 23 || fields.minute > 59 || fields.second > 59)
        return std::nullopt;
    return from(fields);
}

DateTime::Fields DateTime::fields() const {
    // A sum of 9.99995 reads as 10. `floor` also rounds down before 1970, where a cast would round
    // up.
    const auto whole = static_cast<std::time_t>(std::floor(unix_seconds_ + rounding_slack));
    std::tm local{};
    // `localtime_r` need not read the time zone setting by itself.
    tzset();
    localtime_r(&whole, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string DateTime::text() const {
    const Fields f = fields();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

std::string DateTime::date_text() const {
    return text().substr(0, date_length);
}

DateTime DateTime::midnight(int days_later) const {
    const Fields today = fields();
    // Counts in days, not in 86,400 seconds, since a change of daylight saving makes a day of 23
    // or 25 hours.
    return from({today.year, today.month, today.day + days_later});
}

int DateTime::days_since(const DateTime& earlier) const {
    using std::chrono::sys_days;
    // Subtracts dates, so 23:59 to 00:01 is one day.
    return static_cast<int>((sys_days(calendar_date(fields())) - sys_days(calendar_date(earlier.fields()))).count());
}

DateTime WallClock::now() const {
    const std::chrono::duration<double> system_time = std::chrono::system_clock::now().time_since_epoch();
    return virtual_start_.value_or(DateTime(system_time.count())) + advanced_;
}

} // namespace engine
