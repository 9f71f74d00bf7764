#pragma once

#include "engine/core/services.hpp"

#include <compare>
#include <optional>
#include <string>

namespace engine {

inline constexpr int seconds_per_minute = 60;
inline constexpr int seconds_per_hour = 3600;
inline constexpr int seconds_per_day = 86400;

/// A moment, read and written in local time.
class DateTime {
public:
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    explicit DateTime(double unix_seconds = 0) : unix_seconds_(unix_seconds) {}
    /// Fields beyond their range carry over, so that the day after the 31st is the 32nd.
    static DateTime from(const Fields& fields);
    /// Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd". None for anything else, and for a date that does not exist.
    static std::optional<DateTime> parse(std::string_view text);

    double unix_seconds() const { return unix_seconds_; }
    Fields fields() const;
    /// "yyyy-MM-dd HH:mm:ss"
    std::string text() const;
    /// "yyyy-MM-dd"
    std::string date_text() const;
    /// The start of this day, or of one some days on.
    DateTime midnight(int days_later = 0) const;
    /// Midnights between an earlier moment and this one, however long the days were.
    int days_since(const DateTime& earlier) const;

    DateTime operator+(double seconds) const { return DateTime(unix_seconds_ + seconds); }
    /// In seconds.
    double operator-(const DateTime& earlier) const { return unix_seconds_ - earlier.unix_seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    double unix_seconds_;
};

/// The one source of the date and time: the system's, or a virtual one that moves only when it is told to.
class WallClock {
public:
    WallClock() = default;
    explicit WallClock(DateTime virtual_start) : virtual_start_(virtual_start) {}

    DateTime now() const;
    void advance(double seconds) { advanced_ += seconds; }

private:
    std::optional<DateTime> virtual_start_;
    double advanced_ = 0;
};

inline WallClock& wall_clock() {
    return service<WallClock>();
}

} // namespace engine
