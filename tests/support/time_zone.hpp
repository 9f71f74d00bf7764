#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test {

/// Sets the local time zone for as long as it lives.
class TimeZone {
public:
    /// In 2025 its day of 23 hours is March 30, and its day of 25 is October 26.
    static constexpr const char* with_summer_time = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule) {
        if (const char* usual = std::getenv("TZ"))
            usual_ = usual;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        usual_ ? setenv("TZ", usual_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> usual_;
};

} // namespace test
