#pragma once

#include "engine/core/clock.hpp"
#include "framework/singletons.hpp"

namespace game {

/// Small functions of time.
class TimerTools : public Singleton_<TimerTools> {
public:
    /// What `GetWebTime` last obtained.
    engine::DateTime _webNowTime;

    /// Seconds since 1970.
    static long long GetNowTime();
    static int GetSecondInterval(long long timestapMax, long long timestapMin);
    /// "01:02:05", or "62:05" without the hours.
    static std::string TimerIntToString(int time, bool showHour);
    /// Reads the date header of the server that the setting "time_server" names.
    engine::Routine GetWebTime();
    /// The first moment of the year 1 when the text is no date.
    static engine::DateTime FormattingGMT(const std::string& gmt);
};

} // namespace game
