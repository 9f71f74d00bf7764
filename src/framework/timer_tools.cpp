/*
 * Turns clock readings and timestamps into numbers and display text, and fetches the time from a
 * server's date header. The fetch is a routine that stores the local time, suspends on the request
 * and replaces the stored value once a reply with a date arrives.
 */
#include "framework/timer_tools.hpp"

#include "engine/net/http.hpp"
#include "engine/net/settings.hpp"
#include "engine/net/web_reply.hpp"

#include <climits>
#include <ctime>

namespace game {

using namespace engine;

REGISTER_BEHAVIOUR(TimerTools);

namespace {

// Tries each layout in turn and accepts one only if it consumes the whole text. A time of 08:00:00
// GMT+0800 becomes 00:00:00 UTC, since the offset is subtracted.
std::optional<DateTime> parse_header_date(const std::string& text) {
    for (const char* format :
         {"%a, %d %b %Y %H:%M:%S GMT%z", "%a, %d %b %Y %H:%M:%S %z", "%a, %d %b %Y %H:%M:%S GMT"}) {
        std::tm fields{};
        if (const char* rest = strptime(text.c_str(), format, &fields); rest && *rest == '\0') {
            // Copied out first, because timegm normalises the struct and overwrites its offset.
            const long offset = fields.tm_gmtoff;
            return DateTime(static_cast<double>(timegm(&fields) - offset));
        }
    }
    return DateTime::parse(text);
}

} // namespace

long long TimerTools::GetNowTime() {
    return static_cast<long long>(wall_clock().now().unix_seconds());
}

int TimerTools::GetSecondInterval(long long timestapMax, long long timestapMin) {
    const auto difference = static_cast<float>(static_cast<double>(timestapMax) - static_cast<double>(timestapMin));
    // Clamped as a double, since a difference beyond the int range could not be cast: 3000000000
    // gives INT_MAX.
    return static_cast<int>(std::clamp<double>(difference, INT_MIN, INT_MAX));
}

std::string TimerTools::TimerIntToString(int time, bool showHour) {
    const int seconds = time % seconds_per_minute;
    if (!showHour)
        return fmt::format("{:02}:{:02}", time / seconds_per_minute, seconds);
    // 7384 seconds give 02:03:04 here and 123:04 in the form above, as two digits are only the
    // least width.
    return fmt::format("{:02}:{:02}:{:02}", time / seconds_per_hour, time % seconds_per_hour / seconds_per_minute,
                       seconds);
}

Routine TimerTools::GetWebTime() {
    const HttpRequest request{.url = settings().url("time_server", "/"), .get = true};
    log::info("开始获取{}的服务器时间（GMT DATE）", request.url);
    // Stands in for the server's time: a failed request or an empty date leaves it in place.
    _webNowTime = wall_clock().now();
    const HttpReply reply = co_await http().send(request);
    if (!reply.ok())
        co_return;
    if (reply.date.empty())
        co_return log::info("DATE is null");
    _webNowTime = FormattingGMT(reply.date);
    log::info("{} ，转换后的时间：{}", loggable(reply.date), _webNowTime.text());
    log::info("时间戳：{:.0f}", _webNowTime.unix_seconds());
}

DateTime TimerTools::FormattingGMT(const std::string& gmt) {
    if (const auto date = parse_header_date(gmt))
        return *date;
    log::info("'{}' is no date", loggable(gmt));
    log::error("时间转换错误...");
    return DateTime::from({.year = 1});
}

} // namespace game
